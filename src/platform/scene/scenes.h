#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace hb {

enum class LoadMode : std::uint8_t {
    Single,    ///< In place of every loaded scene.
    Additive,  ///< Beside them.
};

/// The loaded scenes, each described in `content/Scenes/<name>.scene.json`.
class Scenes {
public:
    static constexpr std::string_view kFolder = "Scenes/";
    static constexpr std::string_view kExtension = ".scene.json";

    /// Raised once a scene's components are created and enabled, before they start.
    static inline Event<const std::string&, LoadMode> loaded;
    /// How many scenes have been loaded so far.
    static int LoadCount() { return loadCount; }

    static bool Exists(std::string_view name);
    /// Loads in the next round of the scheduler, so that the caller's own scene outlives the call. The task fails
    /// with `ContentError` if the scene is missing or broken; a missing or unreadable file unloads nothing.
    static Task<> Load(std::string name, LoadMode mode = LoadMode::Single);
    /// Loads inside the call. For start-up and tests, never from a component's step.
    static void LoadNow(const std::string& name, LoadMode mode = LoadMode::Single);
    /// Reads the scene without running any of its components. Throws `ContentError` on a mistake.
    static void Check(std::string_view name);
    /// Destroys the scene's objects at the end of the frame.
    static void Unload(std::string_view name);
    static bool IsLoaded(std::string_view name);
    /// The scene that new root objects join: the last one loaded singly.
    static const std::string& Current();

    static std::vector<Ref<SceneObject>> Roots();
    /// The first active object with this name, at any depth. Further names after a '/' lead down from it.
    static Ref<SceneObject> Find(std::string_view path);
    /// The active objects that carry a tag.
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

    template <class T>
    static Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
        for (const Ref<SceneObject>& root : Roots()) {
            if (inactive == Inactive::Skip && !root->IsActive()) continue;
            if (Ref<T> found = root->GetComponentInChildren<T>(inactive)) return found;
        }
        return {};
    }
    template <class T>
    static std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject>& root : Roots()) {
            if (inactive == Inactive::Skip && !root->IsActive()) continue;
            const std::vector<Ref<T>> below = root->GetComponentsInChildren<T>(inactive);
            found.insert(found.end(), below.begin(), below.end());
        }
        return found;
    }

private:
    static inline int loadCount = 0;
};

}  // namespace hb
