/*
 * Loads, unloads and searches scenes, while the stage holds the root objects and the names of what
 * is loaded. Loading expands the description, clears the old scenes in single mode, builds the new
 * tree, and only then activates it and raises `loaded`.
 */
#include "platform/scene/scenes.h"

#include "platform/io/content.h"
#include "platform/scene/stage.h"
#include "platform/scene/tree_builder.h"
#include "platform/scene/tree_expander.h"

namespace hb {
namespace {

std::string ResourceOf(std::string_view name) { return std::string(Scenes::kFolder).append(name); }

/// Walks the active objects depth-first until `visit` returns true.
template <class Visit>
bool VisitActive(const std::vector<std::shared_ptr<SceneObject>>& objects, const Visit& visit) {
    return std::ranges::any_of(objects, [&visit](const auto& object) {
        // An inactive object cuts off its whole subtree, as nothing below it can be active in the
        // hierarchy.
        return object->IsActiveInHierarchy() && (visit(*object) || VisitActive(object->ChildrenInPlace(), visit));
    });
}

}  // namespace

bool Scenes::Exists(std::string_view name) { return Content::Exists(ResourceOf(name), kExtension); }

Task<> Scenes::Load(std::string name, LoadMode mode) {
    co_await NextFrame();
    LoadNow(name, mode);
}

void Scenes::LoadNow(const std::string& name, LoadMode mode) {
    // Comes before the unload, so that an error thrown here leaves the present scenes standing.
    const Json& trees = ExpandScene(ResourceOf(name));
    Stage& stage = Stage::Get();
    if (mode == LoadMode::Single) {
        stage.QueueUnload({});
        // Runs the queued destruction at once, so the old objects are gone before the new ones are
        // built. Roots with an empty `scene` were not queued and stay.
        stage.RunDestruction();
        stage.currentScene = name;
    }
    const TreeBuilder builder(trees.AsArray(), nullptr);
    builder.MoveToScene(name);
    // Listed before `Activate`, so that component code run by the activation already finds the
    // scene loaded.
    stage.loadedScenes.push_back(name);
    builder.Activate();
    ++loadCount;
    loaded.Raise(name, mode);
}

void Scenes::Check(std::string_view name) {
    const TreeBuilder builder(ExpandScene(ResourceOf(name)).AsArray(), nullptr);
    builder.Discard();
}

void Scenes::Unload(std::string_view name) {
    // `QueueUnload` drops the name immediately, so a second call does nothing. The test also stops
    // an empty name, which would mean every scene there, unless a scene is loaded under one.
    if (IsLoaded(name)) Stage::Get().QueueUnload(name);
}

bool Scenes::IsLoaded(std::string_view name) { return std::ranges::count(Stage::Get().loadedScenes, name) > 0; }

const std::string& Scenes::Current() { return Stage::Get().currentScene; }

std::vector<Ref<SceneObject>> Scenes::Roots() {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : Stage::Get().roots) roots.emplace_back(root.get());
    return roots;
}

Ref<SceneObject> Scenes::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    Ref<SceneObject> found;
    VisitActive(Stage::Get().roots, [&](SceneObject& object) {
        // For "Door/Handle" this compares "Door". If that object has no "Handle", the walk goes on
        // to the next active "Door". The rest of the path may lead to inactive objects.
        if (object.name != path.substr(0, slash)) return false;
        found = slash == std::string_view::npos ? &object : object.Find(path.substr(slash + 1)).Get();
        return found != nullptr;
    });
    return found;
}

std::vector<Ref<SceneObject>> Scenes::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    VisitActive(Stage::Get().roots, [&](SceneObject& object) {
        if (object.tag == tag) found.emplace_back(&object);
        // Never stops the walk, so every active object is checked.
        return false;
    });
    return found;
}

}  // namespace hb
