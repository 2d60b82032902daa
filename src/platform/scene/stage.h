#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace hb {

/// The scene model's book-keeping: who owns the root objects, and what is due in each step of a frame. Private to this
/// folder.
class Stage {
public:
    static Stage& Get();

    std::vector<std::shared_ptr<SceneObject>> roots;
    std::vector<std::string> loadedScenes;
    std::string currentScene = "Untitled";

    void QueueStart(Component& component);
    void RunStarts();
    void RunFixedUpdates() { RunSteps(fixedUpdates, "OnFixedUpdate", &Component::OnFixedUpdate); }
    void RunUpdates() { RunSteps(updates, "OnUpdate", &Component::OnUpdate); }
    void RunLateUpdates() { RunSteps(lateUpdates, "OnLateUpdate", &Component::OnLateUpdate); }

    /// An `interval` below 0 makes the invoke one-shot.
    void AddInvoke(Component& owner, std::string_view name, float seconds, float interval,
                   std::function<void()> action);
    /// An empty name cancels them all.
    void CancelInvokes(Component& owner, std::string_view name);
    bool HasInvoke(const Component& owner, std::string_view name) const;
    void RunInvokes();

    void QueueDestruction(SceneObject& object, float scaledSeconds);
    void QueueDestruction(Component& component) { doomedComponents.emplace_back(&component); }
    /// Queues every root of one scene, or with an empty name of all scenes.
    void QueueUnload(std::string_view scene);
    void RunDestruction();

private:
    using Components = std::vector<std::shared_ptr<Component>>;

    struct Invoke {
        Ref<Component> owner;
        std::string name;
        double due;
        float interval;
        std::function<void()> action;
    };
    struct DoomedObject {
        Ref<SceneObject> object;
        double due;
    };

    void RunSteps(const Components& components, const char* name, void (Component::*step)());
    std::vector<Ref<SceneObject>> TakeDueObjects();
    static void Retire(Invoke& invoke);
    static void RunDestroyStep(Component& component);
    static void EndSubtree(SceneObject& object);

    std::vector<Ref<Component>> starts;
    Components fixedUpdates;
    Components updates;
    Components lateUpdates;
    std::vector<std::shared_ptr<Invoke>> invokes;
    std::vector<DoomedObject> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace hb
