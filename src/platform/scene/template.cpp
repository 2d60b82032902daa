/*
 * Looks up templates and builds object trees from them. A `Template` points to an expanded tree;
 * one without a tree means not found, and instantiating it throws. Building and activating are
 * separate steps, which leaves room to place the objects in between.
 */
#include "platform/scene/template.h"

#include <set>

#include "platform/io/content.h"
#include "platform/scene/tree_builder.h"
#include "platform/scene/tree_expander.h"

namespace hb {
namespace {

bool TemplateExists(std::string_view path) {
    // Templates are looked up during play, which should not cost a visit to the disk each time.
    static std::set<std::string, std::less<>> known;
    if (known.contains(path)) return true;
    // Only hits are remembered, so a missing template is looked for again on each call.
    return Content::Exists(path, Template::kExtension) && known.emplace(path).second;
}

TreeBuilder Build(const Json* tree, SceneObject* parent) {
    if (tree == nullptr) throw NullReferenceError("the template is missing");
    // Presents the single tree as a span of one, the form in which the builder takes a scene's
    // list of trees.
    return {std::span(tree, 1), parent};
}

}  // namespace

Template Template::Find(std::string_view path) { return TemplateExists(path) ? Load(path) : Template(); }

Template Template::Load(std::string_view path) {
    Template loaded;
    loaded.tree = &ExpandTemplate(path);
    loaded.path = path;
    return loaded;
}

Ref<SceneObject> Template::Instantiate(SceneObject* parent) const {
    const TreeBuilder builder = Build(tree, parent);
    builder.Activate();
    return builder.FirstRoot();
}

Ref<SceneObject> Template::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
    const TreeBuilder builder = Build(tree, parent);
    // Placed before `Activate`, so components already find the final world pose when they are
    // created.
    builder.FirstRoot()->SetPosition(position);
    builder.FirstRoot()->SetRotation(rotation);
    builder.Activate();
    return builder.FirstRoot();
}

Ref<SceneObject> Template::InstantiateInactive(SceneObject* parent) const { return Build(tree, parent).FirstRoot(); }

void FromJson(const Json& json, Template& value, ReadContext& /*context*/) {
    value = Template::Find(json.AsString());
    // Reports a wrong path while the JSON is read, rather than at the first instantiation.
    if (!value) throw JsonError(fmt::format("there is no template \"{}\"", json.AsString()));
}

}  // namespace hb
