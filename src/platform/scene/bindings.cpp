/*
 * Turns the text that content uses for objects and actions into live objects and callable
 * functions. A path is resolved at once, against the object that owns the component being read. An
 * action is checked when it is read, but its receiver is searched for at each call. Bindings
 * serves both sides through the same `Describe`: with an entry it fills fields, and with a wanted
 * name it picks out one action.
 */
#include "platform/scene/bindings.h"

#include "platform/scene/component_registry.h"
#include "platform/scene/scenes.h"
#include "platform/text/type_name.h"

namespace hb {
namespace {

SceneObject* SelfOrDescendant(SceneObject& object, std::string_view name) {
    return object.name == name ? &object : object.FindDescendant(name).Get();
}

// Searches below `from`, then below each ancestor in turn, so a close match wins over a distant
// one. Other trees are tried only when its own has none.
SceneObject* FindNearest(SceneObject& from, std::string_view name) {
    for (SceneObject* scope = &from; scope != nullptr; scope = scope->Parent()) {
        if (SceneObject* found = SelfOrDescendant(*scope, name)) return found;
    }
    // Newest first, so that a scene being loaded finds its own objects before those of other scenes.
    const std::vector<Ref<SceneObject>> roots = Scenes::Roots();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        if (SceneObject* found = SelfOrDescendant(**root, name)) return found;
    }
    return nullptr;
}

SceneObject& Resolve(std::string_view path, SceneObject& from) {
    SceneObject* found = nullptr;
    if (path.starts_with('@')) {
        const std::size_t slash = path.find('/');
        // For "@Panel/Title" the slash is at 6, so "Panel" is searched for by name and "Title" is
        // then a path from it. Without a slash the named object itself is the result.
        found = FindNearest(from, path.substr(0, slash).substr(1));
        if (found != nullptr && slash != std::string_view::npos) found = found->Find(path.substr(slash + 1));
    } else {
        found = from.Find(path);
    }
    if (found == nullptr) throw JsonError(fmt::format("there is no object \"{}\"", path));
    return *found;
}

// A component of a derived class matches too, and the first match in the object's order is taken.
Component* ComponentOn(const SceneObject& object, const ComponentRegistry::Type& type) {
    for (const auto& component : object.ComponentsInPlace()) {
        if (type.matches(*component)) return component.get();
    }
    return nullptr;
}

Component* FindReceiver(SceneObject* from, const ComponentRegistry::Type& type) {
    for (; from != nullptr; from = from->Parent()) {
        if (Component* component = ComponentOn(*from, type)) return component;
    }
    for (const Ref<Component>& component : Scenes::FindComponents<Component>(Inactive::Include)) {
        if (type.matches(*component)) return component;
    }
    return nullptr;
}

// Runs `Describe` with no values, so `Take` yields nothing and fields keep their contents. The
// result is empty if no action has that name. It may hold a plain pointer to the component, so it
// must not outlive it.
Bindings::Call ActionOf(Component& component, std::string_view name) {
    Bindings bind(name);
    component.Describe(bind);
    return bind.FoundAction();
}

Bindings::Call ResolveAction(std::string_view text, SceneObject& owner) {
    Json fixedArgument;
    // The argument is cut off first, so that a colon inside it is not taken for the end of a path.
    // In "A.B(3)" the bracket is at 3 and the size is 6, which leaves one character, "3", to
    // parse.
    if (const std::size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
        fixedArgument = Json::Parse(text.substr(open + 1, text.size() - open - 2));
        text = text.substr(0, open);
    }
    const std::size_t colon = text.find(':');
    const bool hasPath = colon != std::string_view::npos;
    const Ref<SceneObject> start = hasPath ? &Resolve(text.substr(0, colon), owner) : &owner;
    if (hasPath) text.remove_prefix(colon + 1);

    Bindings::Call call;
    if (text == "SetActive") {
        call = [start](const Json& argument) { start->SetActive(argument.AsBool()); };
    } else {
        const std::vector<std::string_view> names = Split(text, '.');
        const ComponentRegistry::Type* type = ComponentRegistry::Find(names.front());
        // A throwaway instance is asked for the action, so a misspelt name fails while content is
        // read, even if no receiver is loaded yet.
        if (names.size() != 2 || type == nullptr || !ActionOf(*type->make(), names.back())) {
            throw JsonError(fmt::format("there is no action \"{}\"", text));
        }
        if (hasPath && ComponentOn(*start, *type) == nullptr) {
            throw JsonError(fmt::format("\"{}\" has no {}", start->Path(), names.front()));
        }
        // The receiver is looked up at each call: it may be loaded later, or be replaced with its scene.
        call = [start, type, label = std::string(text), action = std::string(names.back())](const Json& argument) {
            Component* receiver = FindReceiver(start, *type);
            if (receiver == nullptr) throw NullReferenceError(fmt::format("nothing in the scene takes \"{}\"", label));
            // Looked up again on this receiver, because a found action is tied to the instance
            // that described it.
            ActionOf(*receiver, action)(argument);
        };
    }
    // An explicit "(null)" counts as no argument, so the event's own argument is passed on in that
    // case too.
    if (fixedArgument.IsNull()) return call;
    return [call, fixedArgument](const Json& /*argument*/) { call(fixedArgument); };
}

SceneObject& OwnerOf(const ReadContext& context) {
    if (context.object == nullptr) throw JsonError("only a component can refer to objects");
    return *context.object;
}

}  // namespace

const Json* Bindings::Take(std::string_view name) {
    if (values == nullptr) return nullptr;
    const Json* value = values->Find(name);
    if (value == nullptr) return nullptr;
    // Noted before the null check: a field set to null is known to `RejectUnknownFields`, yet
    // keeps its default.
    taken.push_back(value);
    return value->IsNull() ? nullptr : value;
}

// Needs a Bindings made from an entry, and must run after `Describe`, since a key counts as known
// only once its value's address is in `taken`.
void Bindings::RejectUnknownFields() const {
    for (const auto& [key, value] : values->AsObject()) {
        if (key != "enabled" && std::ranges::find(taken, &value) == taken.end()) {
            throw JsonError("there is no such field", key);
        }
    }
}

// Takes one name off the front of the list: "title, shelves" yields "title" and leaves " shelves",
// whose space is trimmed on the next call. The last name leaves the list empty.
std::string_view Bindings::PopName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return Trim(name);
}

SceneObject& detail::ResolveObject(const Json& path, const ReadContext& context) {
    return Resolve(path.AsString(), OwnerOf(context));
}

void detail::ThrowMissingComponent(const SceneObject& object, const std::type_info& type) {
    throw JsonError(fmt::format("\"{}\" has no {}", object.Path(), NameOfType(type)));
}

std::vector<Bindings::Call> detail::ResolveActions(const Json& json, const ReadContext& context) {
    std::vector<Bindings::Call> calls;
    // A single action is treated as a list of one. One bad entry throws, so no call from the list
    // is returned.
    for (const Json& action : json.IsArray() ? json.AsArray() : Json::List(1, json)) {
        calls.push_back(ResolveAction(action.AsString(), OwnerOf(context)));
    }
    return calls;
}

}  // namespace hb
