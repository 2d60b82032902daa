#pragma once

#include <functional>
#include <string_view>
#include <typeinfo>

#include "platform/io/records.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

/// Inside `Describe`: lets content set these fields, each under its own name.
#define HB_FIELDS(bind, ...) (bind).Fields(#__VA_ARGS__, __VA_ARGS__)

/// Inside `Describe`: lets content call these methods, which take no argument or one that can be read from JSON.
#define HB_ACTIONS(bind, ...) HB_DETAIL_SCAN(HB_DETAIL_EACH_ACTION(bind, __VA_ARGS__))

#define HB_DETAIL_EACH_ACTION(bind, method, ...)                                 \
    (bind).Action(#method, this, &std::remove_pointer_t<decltype(this)>::method) \
        __VA_OPT__(, HB_DETAIL_NEXT_ACTION HB_DETAIL_PARENS(bind, __VA_ARGS__))
#define HB_DETAIL_NEXT_ACTION() HB_DETAIL_EACH_ACTION
#define HB_DETAIL_PARENS ()
#define HB_DETAIL_SCAN(...) HB_DETAIL_SCAN4(HB_DETAIL_SCAN4(HB_DETAIL_SCAN4(HB_DETAIL_SCAN4(__VA_ARGS__))))
#define HB_DETAIL_SCAN4(...) HB_DETAIL_SCAN1(HB_DETAIL_SCAN1(HB_DETAIL_SCAN1(HB_DETAIL_SCAN1(__VA_ARGS__))))
#define HB_DETAIL_SCAN1(...) __VA_ARGS__

namespace hb {

/// What a component shows to content. A subclass calls its base's `Describe` first.
///
///     void PageShop::Describe(Bindings& bind) {
///         HB_FIELDS(bind, title, shelves, offerTemplate);
///         HB_ACTIONS(bind, Close, Buy);
///     }
///
/// A field is anything with a `FromJson`: values, records, lists, `Ref`s, `Template`s and `Event`s.
class Bindings {
public:
    using Call = std::function<void(const Json& argument)>;

    /// Fills the fields from a component's entry in content.
    Bindings(const Json& values, ReadContext& context) : values(&values), context(&context) {}
    /// Looks for one action.
    explicit Bindings(std::string_view wantedAction) : wantedAction(wantedAction) {}

    template <class T>
    void Field(std::string_view name, T& field) {
        if (const Json* value = Take(name)) ReadPart(*value, name, field, *context);
    }
    template <class... T>
    void Fields(std::string_view names, T&... fields) {
        (Field(PopName(names), fields), ...);
    }
    /// The raw value of a field that needs reading by hand, or none. It stays at this address for the whole run, so
    /// the address can key a cache of what is made from it.
    const Json* Take(std::string_view name);

    template <class Self, class Class, class Result, class... Param>
    void Action(std::string_view name, Self* self, Result (Class::*method)(Param...)) {
        if (name != wantedAction) return;
        found = [self, method](const Json& argument) { (self->*method)(ReadJson<std::decay_t<Param>>(argument)...); };
    }
    template <class Self, class Result, class... Param>
    void Action(std::string_view name, Self* /*self*/, Result (*function)(Param...)) {
        if (name != wantedAction) return;
        found = [function](const Json& argument) { function(ReadJson<std::decay_t<Param>>(argument)...); };
    }

    /// Throws if the entry has a key that no field took.
    void RejectUnknownFields() const;
    const Call& FoundAction() const { return found; }

private:
    static std::string_view PopName(std::string_view& names);

    const Json* values = nullptr;
    ReadContext* context = nullptr;
    std::vector<const Json*> taken;
    std::string_view wantedAction;
    Call found;
};

namespace detail {

SceneObject& ResolveObject(const Json& path, const ReadContext& context);
[[noreturn]] void ThrowMissingComponent(const SceneObject& object, const std::type_info& type);
std::vector<Bindings::Call> ResolveActions(const Json& json, const ReadContext& context);

}  // namespace detail

/// A reference is a path from the component's object ("Panel/Title", "../Bar", "." for itself), or starts with
/// "@Name" for the nearest object of that name: below the object, else below its parent, and so on outwards.
template <class T>
void FromJson(const Json& json, Ref<T>& value, ReadContext& context) {
    if (json.IsNull()) {
        value = nullptr;
        return;
    }
    SceneObject& target = detail::ResolveObject(json, context);
    if constexpr (std::same_as<T, SceneObject>) {
        value = &target;
    } else {
        value = target.GetComponent<T>();
        if (!value) detail::ThrowMissingComponent(target, typeid(T));
    }
}

/// An event is bound to one action or a list of them, each "Type.Action" or "Type.Action(json)". The call goes to the
/// nearest such component on the object or above it, else to the first in the loaded scenes; "path:Type.Action" names
/// the object. Without an argument of its own the action gets the event's. "path:SetActive(flag)" shows or hides an
/// object.
template <class... Args>
void FromJson(const Json& json, Event<Args...>& event, ReadContext& context) {
    for (Bindings::Call& call : detail::ResolveActions(json, context)) {
        event.Add([call = std::move(call)]([[maybe_unused]] Args... args) {
            if constexpr (sizeof...(Args) == 1 && (std::constructible_from<Json, Args> && ...)) {
                call(Json(args...));
            } else {
                call(Json());
            }
        });
    }
}

}  // namespace hb
