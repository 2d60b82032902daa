/*
 * Builds scene objects from expanded JSON trees in separate phases. The constructor first makes
 * all objects and attaches their components, with the roots inactive, and then fills in the
 * components' fields. Activate later gives the roots their written state and runs the life cycle.
 * The notes kept for binding point into the given trees, so these must stay in place until the
 * constructor is done.
 */
#include "platform/scene/tree_builder.h"

#include "platform/io/content.h"
#include "platform/scene/bindings.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/tree_expander.h"

namespace hb {
namespace {

template <class T>
T ReadOr(const Json& entry, std::string_view key, T value) {
    ReadContext context{.strict = true};
    // An absent key and a null both keep the value passed in.
    if (const Json& member = entry[key]; !member.IsNull()) ReadPart(member, key, value, context);
    return value;
}

[[noreturn]] void Report(const Json& tree, const SceneObject& object, const std::exception& error) {
    throw ContentError(fmt::format("{}: object \"{}\": {}", tree["source"].AsString(), object.Path(), error.what()));
}

}  // namespace

TreeBuilder::TreeBuilder(std::span<const Json> trees, SceneObject* parent) {
    try {
        for (const Json& tree : trees) MakeObject(tree, parent, true);
        // Binding waits until the objects of all trees exist, so a field can refer to something
        // that is written later.
        for (const Unbound& unbound : components) Bind(unbound);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the roots made so
        // far are destroyed here.
        Discard();
        throw;
    }
}

void TreeBuilder::MakeObject(const Json& tree, SceneObject* parent, bool isRoot) {
    const Ref<SceneObject> object = SceneObject::Make({}, parent, false);
    // Recorded before the entry is read, so that Discard also finds a root whose reading fails.
    if (isRoot) roots.push_back({object, false});
    try {
        ReadObject(tree, *object, isRoot);
    } catch (const std::exception& error) {
        Report(tree, *object, error);
    }
    // The children are made outside the try block, so a child's error is reported once, under its
    // own path, and not again by each parent.
    if (const Json* children = tree.Find("children")) {
        for (const Json& child : children->AsArray()) MakeObject(child, object, false);
    }
}

// A root's "active" goes into its Root record, which is the last one because MakeObject has just
// added it. The object itself stays off until Activate.
void TreeBuilder::ReadObject(const Json& tree, SceneObject& object, bool isRoot) {
    object.name = ReadOr<std::string>(tree, "name", {});
    object.tag = ReadOr<std::string>(tree, "tag", {});
    (isRoot ? roots.back().active : object.activeSelf) = ReadOr(tree, "active", true);
    // A child without a layer takes its parent's, which has been read by then. A root falls back
    // to 0, even under a given parent.
    object.SetLayer(ReadOr(tree, "layer", isRoot ? 0 : object.parent->layer));
    object.SetLocalPosition(ReadOr(tree, "position", Vec3()));
    object.SetLocalRotation(ReadOr(tree, "rotation", Quat()));
    object.SetLocalScale(ReadOr(tree, "scale", Vec3(1)));

    for (const JsonMember& entry : tree.AsObject()) {
        if (!IsComponentKey(entry.key)) continue;
        // "Collider#2" is a second component of the same class.
        const auto* type = ComponentRegistry::Find(std::string_view(entry.key).substr(0, entry.key.find('#')));
        if (type == nullptr) throw JsonError("there is no such component", entry.key);
        const std::shared_ptr<Component> component = type->make();
        object.Attach(component, type->steps);
        components.push_back({component.get(), &tree, &entry});
    }
}

void TreeBuilder::Bind(const Unbound& unbound) {
    Component& component = *unbound.component;
    const auto& [key, values] = *unbound.entry;
    try {
        ReadContext context{.strict = true, .object = component.object};
        Bindings bind(values, context);
        component.enabled = ReadOr(values, "enabled", component.enabled);
        component.Describe(bind);
        // Has to follow Describe, which names the fields that the component knows.
        bind.RejectUnknownFields();
    } catch (const JsonError& error) {
        Report(*unbound.tree, *component.object, error.Inside(key));
    } catch (const std::exception& error) {
        // Other exceptions are wrapped so that their message names the component's key too.
        Report(*unbound.tree, *component.object, JsonError(error.what(), key));
    }
}

void TreeBuilder::MoveToScene(const std::string& scene) const {
    for (const Root& root : roots) root.object->scene = scene;
}

void TreeBuilder::Discard() const {
    for (const Root& root : roots) root.object->Destroy();
}

void TreeBuilder::Activate() const {
    std::vector<Ref<Component>> affected;
    for (const Root& root : roots) {
        root.object->activeSelf = root.active;
        root.object->SpreadActivity(affected);
    }
    // Runs after all roots have their state, so that no component's step sees a root still waiting
    // to be switched on. The list holds references, since a step may destroy other components.
    for (const Ref<Component>& component : affected) component->SyncLifeCycle();
}

}  // namespace hb
