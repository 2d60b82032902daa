/*
 * Builds and edits the tree of scene objects: creation, parent changes, sibling order, activity
 * and lookup by name. An object is owned by the shared pointer in its parent's `children`, or in
 * the stage's `roots` when it has no parent, while `parent` is a bare pointer back. `Siblings`
 * picks the owning list from the current `parent`, so code that moves an object must leave the old
 * list before it changes that pointer. Destruction is only queued here; the stage carries it out
 * later.
 */
#include "platform/scene/component.h"
#include "platform/scene/stage.h"
#include "platform/text/text.h"

namespace hb {

Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
    return Make(std::move(name), parent, true);
}

Ref<SceneObject> SceneObject::Make(std::string name, SceneObject* parent, bool active) {
    const std::shared_ptr<SceneObject> object(new SceneObject);
    object->name = std::move(name);
    object->parent = parent;
    object->activeSelf = active;
    // Computed directly rather than through `RefreshActivity`, since a new object has no
    // components whose steps would have to run.
    object->activeInHierarchy = active && (parent == nullptr || parent->activeInHierarchy);
    if (parent == nullptr) object->scene = Stage::Get().currentScene;
    // `parent` must be set by now, because `Siblings` reads it. This list entry is what keeps the
    // object alive after the local pointer is gone.
    object->Siblings().push_back(object);
    return object.get();
}

void SceneObject::Attach(const std::shared_ptr<Component>& component, detail::UpdateSteps steps) {
    component->object = this;
    component->updateSteps = steps;
    components.push_back(component);
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value > 31) throw std::out_of_range(fmt::format("there is no layer {}", value));
    layer = value;
}

void SceneObject::SetLayerRecursively(int value) {
    // Checks the range before the walk, so a bad layer throws with the whole subtree unchanged.
    SetLayer(value);
    for (const auto& child : children) child->SetLayerRecursively(value);
}

void SceneObject::SetActive(bool value) {
    // Under an inactive parent this only records the wish: `activeInHierarchy` stays false and no
    // step runs until the parent becomes active.
    activeSelf = value;
    RefreshActivity();
}

// The whole subtree changes state before any step runs, so that each step sees a consistent tree.
void SceneObject::RefreshActivity() {
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    for (const Ref<Component>& component : affected) component->SyncLifeCycle();
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& affected) {
    // `dying` overrides `activeSelf`, so an object that is being destroyed cannot be switched on
    // again.
    const bool active = activeSelf && !dying && (parent == nullptr || parent->activeInHierarchy);
    // Objects below depend on this one only through `activeInHierarchy`, so if that is unchanged
    // the walk can stop here.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (const auto& component : components) {
        if (!active) component->CancelInvokes();
        affected.emplace_back(component.get());
    }
    for (const auto& child : children) child->SpreadActivity(affected);
}

void SceneObject::Destroy() { DestroyAfter(0); }

void SceneObject::DestroyAfter(float scaledSeconds) { Stage::Get().QueueDestruction(*this, scaledSeconds); }

void SceneObject::DestroyChildren() {
    // Walking the live list is fine because `Destroy` only queues; no child leaves the list during
    // the loop.
    for (const auto& child : children) child->Destroy();
}

void SceneObject::KeepAcrossLoads() {
    SetParent(nullptr);
    // Has to follow `SetParent`, which writes the old root's scene into this field.
    scene.clear();
}

std::vector<std::shared_ptr<SceneObject>>& SceneObject::Siblings() const {
    return parent != nullptr ? parent->children : Stage::Get().roots;
}

Ref<SceneObject> SceneObject::Root() { return parent != nullptr ? parent->Root().Get() : this; }

void SceneObject::SetParent(SceneObject* newParent, KeepPose keep) {
    if (newParent == parent) return;
    if (newParent != nullptr && newParent->IsWithin(this)) {
        throw std::invalid_argument(fmt::format("\"{}\" cannot be put inside itself", Path()));
    }
    // A copy, since the cached pose is recomputed once the parent changes.
    const WorldPose pose = World();
    // Holds the object while it is in neither list; without it the erase could free it.
    const auto self = std::static_pointer_cast<SceneObject>(shared_from_this());
    // Read before the link changes: a child that becomes a root stays with the scene of its former
    // root.
    scene = Root()->scene;
    std::erase(Siblings(), self);
    parent = newParent;
    Siblings().push_back(self);
    // Needed even if the local values stay the same, because the world pose now derives from
    // another parent.
    InvalidateWorld();

    if (keep == KeepPose::World) {
        SetPosition(Vec3(pose.matrix[3]));
        SetRotation(pose.rotation);
        // Divides axis by axis: a world scale of 2 under a parent scaled by 4 gives a local scale
        // of 0.5.
        SetLocalScale(parent != nullptr ? pose.scale / parent->WorldScale() : pose.scale);
    }
    // Comes last, so that steps triggered by a change of activity see the new parent and the final
    // pose.
    RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject* ancestor) const {
    return this == ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(fmt::format("\"{}\" has no child {}", Path(), index));
    return children[index].get();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> handles;
    handles.reserve(children.size());
    for (const auto& child : children) handles.emplace_back(child.get());
    return handles;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    const auto self = std::ranges::find_if(siblings, [this](const auto& each) { return each.get() == this; });
    return static_cast<int>(self - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto self = std::static_pointer_cast<SceneObject>(shared_from_this());
    std::erase(siblings, self);
    // The object is already out of the list, so the size is the last valid place: with three
    // siblings, INT32_MAX clamps to 2 and appends.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), self);
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    SceneObject* at = this;
    for (const std::string_view step : Split(path, '/')) {
        if (step == "..") {
            // Going above a root gives null, which ends the loop and returns an empty handle.
            at = at->parent;
        } else if (step != ".") {
            // Looks at direct children only; among equal names the first in sibling order wins.
            const auto child = std::ranges::find_if(at->children, [step](const auto& c) { return c->name == step; });
            at = child != at->children.end() ? child->get() : nullptr;
        }
        if (at == nullptr) break;
    }
    return at;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view wanted) const {
    // Serves as both queue and visited list for a breadth-first walk. It is read by index because
    // `push_back` may move its storage. The starting object itself is never compared.
    std::vector<const SceneObject*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children) {
            if (child->name == wanted) return child.get();
            queue.push_back(child.get());
        }
    }
    return {};
}

std::string SceneObject::Path() const { return parent != nullptr ? parent->Path() + "/" + name : name; }

}  // namespace hb
