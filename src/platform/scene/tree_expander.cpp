/*
 * Expands template and scene files into plain JSON trees. An object starts from a bare default or
 * from the expanded tree of its template, and its own keys are then laid over that, with children
 * expanded the same way and overrides applied last. References to the theme and to parameters are
 * replaced in a file's whole entry before its objects are expanded. Errors gain the file, and
 * within an object its name, on their way up. Parsed templates and finished trees are kept in
 * separate caches.
 */
#include "platform/scene/tree_expander.h"

#include <map>

#include "platform/io/content.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/scene/theme.h"
#include "platform/text/text.h"

namespace hb {
namespace {

constexpr std::string_view kObjectKeys[] = {"name", "active", "layer", "tag", "position", "rotation", "scale"};
constexpr int kDeepestNesting = 24;

using Cache = std::map<std::string, Json, std::less<>>;

template <class Make>
const Json& Cached(Cache& cache, std::string_view key, Make make) {
    // The value is made before anything is inserted, so a failed read leaves no entry and is tried
    // again next time. Map nodes do not move, so returned references outlast later insertions.
    auto entry = cache.find(key);
    if (entry == cache.end()) entry = cache.emplace(key, make()).first;
    return entry->second;
}

// Replaces whole fields without merging what is inside them: a list in the values takes the place
// of the old list. "style" is left out because ApplyComponent has already worked it in.
void Overlay(Json& target, const Json& values) {
    for (const auto& [key, value] : values.AsObject()) {
        if (key != "style") {
            target.Set(key, value);
        }
    }
}

/// Sets the fields of the entry's "style" (one name or a list; a style may have one itself), then the entry's own.
void ApplyComponent(Json& component, const Json& entry) {
    if (const Json& style = entry["style"]; !style.IsNull()) {
        // Later styles win over earlier ones, and the entry wins over them all. With sizes 10 and
        // 12 in styles "a" and "b", the list ["a", "b"] gives 12, or 14 if the entry itself says
        // 14. Styles also replace fields that came from a template.
        for (const Json& name : style.IsArray() ? style.AsArray() : Json::List(1, style)) {
            const Json* values = Theme::Find("styles." + name.AsString());
            if (values == nullptr) throw JsonError(fmt::format("the theme has no style \"{}\"", name.AsString()));
            ApplyComponent(component, *values);
        }
    }
    Overlay(component, entry);
}

// The path starts below the given object, whose own name is not part of it: "Panel/Title" is the
// child "Title" of the child "Panel".
Json& FindInTree(Json& tree, std::string_view path) {
    Json* at = &tree;
    for (const std::string_view step : Split(path, '/')) {
        Json* children = at->Find("children");
        at = nullptr;
        if (children != nullptr) {
            for (Json& child : children->AsArray()) {
                // Among children of the same name the first one is taken.
                if (at == nullptr && child["name"] == Json(step)) at = &child;
            }
        }
        if (at == nullptr) throw JsonError(fmt::format("there is no object \"{}\"", path), "overrides");
    }
    return *at;
}

/// Expands the objects written in one file.
class FileExpander {
public:
    FileExpander(std::string file, int depth) : file(std::move(file)), depth(depth) {}

    static Json ExpandTemplate(std::string_view path, const Json& arguments, int depth) {
        static Cache files;
        // The outermost file has depth 0 and each template inside another adds one, so a template
        // that contains itself stops at depth 25.
        if (depth > kDeepestNesting) throw JsonError(fmt::format("the template \"{}\" contains itself", path));
        // Works on a copy of the cached file, because the substitution below depends on the
        // arguments of this one use.
        Json entry = Cached(files, path, [path] { return Content::ReadJson(path, Template::kExtension); });

        const FileExpander expander(fmt::format("{}{}", path, Template::kExtension), depth);
        Json parameters = entry["params"];
        // Defaults are resolved against the theme alone, so one parameter's default cannot name
        // another parameter.
        expander.InFile([&] { Theme::Substitute(parameters); });
        if (!arguments.IsNull()) {
            for (const auto& [name, value] : arguments.AsObject()) {
                // Thrown outside InFile on purpose of blame: the message names the file that
                // passes the argument, not the template.
                if (parameters.Find(name) == nullptr) throw JsonError("there is no such parameter", "with." + name);
                parameters.Set(name, value);
            }
        }
        expander.InFile([&] {
            // Has to go before the object is expanded, since Apply refuses keys it does not know.
            entry.Erase("params");
            Theme::Substitute(entry, parameters);
            // A template without a name gets the last part of its path, so "ui/buttons/Close" is
            // called "Close".
            if (entry["name"].IsNull()) entry.Set("name", Split(path, '/').back());
        });
        return expander.ExpandObject(entry);
    }

    Json ExpandObject(const Json& entry) const {
        Json tree = Json::Object({{"name", "Object"}});
        InObject(entry, [&] {
            if (const Json& base = entry["template"]; !base.IsNull()) {
                if (!Content::Exists(base.AsString(), Template::kExtension)) {
                    throw JsonError(fmt::format("there is no template \"{}\"", base.AsString()), "template");
                }
                // The arguments need no substitution here, as it has been done for the whole file
                // around them. The result replaces the default tree, name included.
                tree = ExpandTemplate(base.AsString(), entry["with"], depth + 1);
            }
            Apply(tree, entry);
        });
        return tree;
    }

    template <class Step>
    void InFile(Step step) const {
        try {
            step();
        } catch (const JsonError& error) {
            throw ContentError(fmt::format("{}: {}", file, error.what()));
        }
    }

private:
    template <class Step>
    void InObject(const Json& entry, Step step) const {
        try {
            step();
        } catch (const JsonError& error) {
            throw ContentError(fmt::format("{}: object {}: {}", file, entry["name"].Dump(), error.what()));
        }
    }

    void Apply(Json& tree, const Json& entry) const {
        const Json& source = tree["source"];
        // Every file that touches an object is put in front: an object of "a.object.json" used in
        // "b.object.json" reads "b.object.json (from a.object.json)".
        tree.Set("source", source.IsNull() ? file : fmt::format("{} (from {})", file, source.AsString()));
        for (const auto& [key, value] : entry.AsObject()) {
            if (IsComponentKey(key)) {
                ApplyComponentKey(tree, key, value);
            } else if (std::ranges::find(kObjectKeys, key) != std::end(kObjectKeys)) {
                // A null leaves the template's value in place, whereas a null component is
                // removed.
                if (!value.IsNull()) tree.Set(key, value);
            } else if (key == "children") {
                // New children are added after those of the template and do not replace any.
                for (const Json& child : value.AsArray()) AddChild(tree, ExpandObject(child));
            } else if (key != "overrides" && key != "template" && key != "with") {
                throw JsonError("there is no such field", key);
            }
        }
        // Comes after the loop, so that paths also reach children added by this entry, wherever
        // "overrides" is written. The changes go through Apply again and may therefore add
        // children or hold overrides of their own, relative to the object found.
        if (const Json* overrides = entry.Find("overrides")) {
            for (const auto& [path, changes] : overrides->AsObject()) Apply(FindInTree(tree, path), changes);
        }
    }

    static void ApplyComponentKey(Json& tree, const std::string& key, const Json& entry) {
        if (entry.IsNull()) {
            tree.Erase(key);
            return;
        }
        Json* component = tree.Find(key);
        try {
            // A component from the template is changed field by field; a new one starts empty.
            ApplyComponent(component != nullptr ? *component : tree.Set(key, Json::Object()), entry);
        } catch (const JsonError& error) {
            throw error.Inside(key);
        }
    }

    static void AddChild(Json& tree, Json child) {
        Json* children = tree.Find("children");
        (children != nullptr ? *children : tree.Set("children", Json::Array())).Add(std::move(child));
    }

    std::string file;
    int depth;
};

}  // namespace

const Json& ExpandTemplate(std::string_view path) {
    static Cache trees;
    // Holds the tree made with the default parameters. Templates nested in others do not come from
    // here, because their arguments may differ.
    return Cached(trees, path, [path] { return FileExpander::ExpandTemplate(path, {}, 0); });
}

const Json& ExpandScene(std::string_view path) {
    static Cache scenes;
    return Cached(scenes, path, [path] { return ExpandSceneFile(path, Content::ReadJson(path, Scenes::kExtension)); });
}

Json ExpandSceneFile(std::string_view path, Json scene) {
    Json roots = Json::Array();
    const FileExpander expander(fmt::format("{}{}", path, Scenes::kExtension), 0);
    expander.InFile([&] {
        // Checked before substitution, so the list must be written out and cannot be a "$"
        // reference.
        if (!scene["objects"].IsArray()) throw JsonError("expected a list", "objects");
        Theme::Substitute(scene);
        for (const Json& root : scene["objects"].AsArray()) roots.Add(expander.ExpandObject(root));
    });
    return roots;
}

}  // namespace hb
