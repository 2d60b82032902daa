#pragma once

#include <fmt/core.h>

#include <array>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <memory>
#include <optional>
#include <utility>

#include "platform/io/json.h"
#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/text/enums.h"
#include "platform/text/text.h"

/// Lists a struct's fields, which are also its JSON keys. Goes after the struct, at namespace scope.
#define HB_RECORD(Type, ...) BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))

// Reading and writing values as JSON. Keys match without regard to case. A field whose key is absent keeps its value,
// so reading into a filled record merges. Use `std::optional` where absent differs from empty. A further type joins in
// with a `FromJson` overload (and `ToJson` if it is ever written) in namespace `hb`.
namespace hb {

class SceneObject;

struct ReadContext {
    /// Set for our own content, where an unknown key is a typing mistake. A server may send keys we do not know.
    bool strict = false;
    /// While a component is read: its object, from which references are resolved.
    SceneObject* object = nullptr;
};

template <class T>
concept Record = boost::describe::has_describe_members<T>::value && std::is_class_v<T>;

namespace detail {

template <Record T, class Visitor>
void ForEachField(Visitor&& visitor) {
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(visitor);
}

std::int64_t ReadInteger(const Json& json, std::int64_t lowest, std::int64_t highest);
void RejectUnknownKeys(const Json& json, std::span<const std::string_view> known);

}  // namespace detail

void FromJson(const Json& json, Json& value, ReadContext& context);
void FromJson(const Json& json, bool& value, ReadContext& context);
void FromJson(const Json& json, float& value, ReadContext& context);
void FromJson(const Json& json, double& value, ReadContext& context);
void FromJson(const Json& json, std::string& value, ReadContext& context);
/// A vector is a list of its components, or one number for all of them.
void FromJson(const Json& json, Vec2& value, ReadContext& context);
void FromJson(const Json& json, Vec3& value, ReadContext& context);
void FromJson(const Json& json, Vec4& value, ReadContext& context);
/// Pitch, yaw and roll in degrees.
void FromJson(const Json& json, Quat& value, ReadContext& context);
void FromJson(const Json& json, Color& value, ReadContext& context);

template <std::integral T>
    requires(!std::same_as<T, bool>)
void FromJson(const Json& json, T& value, ReadContext& /*context*/) {
    constexpr auto kHighest = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
    value = static_cast<T>(detail::ReadInteger(json, std::numeric_limits<T>::min(), kHighest));
}

template <Enumeration E>
void FromJson(const Json& json, E& value, ReadContext& context) {
    if (json.IsString()) {
        const std::optional<E> named = ParseEnum<E>(json.AsString());
        if (!named) throw JsonError(fmt::format("\"{}\" is not one of the allowed names", json.AsString()));
        value = *named;
        return;
    }
    std::underlying_type_t<E> number{};
    FromJson(json, number, context);
    value = static_cast<E>(number);
}

/// Reads a part of a larger value, so that an error says where it was.
template <class T>
void ReadPart(const Json& json, std::string_view name, T& value, ReadContext& context) {
    try {
        FromJson(json, value, context);
    } catch (const JsonError& error) {
        throw error.Inside(name);
    }
}

template <class T>
void FromJson(const Json& json, std::vector<T>& value, ReadContext& context) {
    if constexpr (std::same_as<T, std::uint8_t>) {
        if (json.IsString()) {
            auto bytes = FromBase64(json.AsString());
            if (!bytes) throw JsonError("expected a list of bytes or Base64");
            value = std::move(*bytes);
            return;
        }
    }
    std::vector<T> items;
    for (const Json& element : json.AsArray()) {
        T item{};
        ReadPart(element, fmt::format("[{}]", items.size()), item, context);
        items.push_back(std::move(item));
    }
    value = std::move(items);
}

template <class T, std::size_t Size>
void FromJson(const Json& json, std::array<T, Size>& value, ReadContext& context) {
    const Json::List& items = json.AsArray();
    if (items.size() != Size) throw JsonError(fmt::format("expected {} entries, found {}", Size, items.size()));
    for (std::size_t i = 0; i < Size; ++i) ReadPart(items[i], fmt::format("[{}]", i), value[i], context);
}

template <class T>
void FromJson(const Json& json, std::optional<T>& value, ReadContext& context) {
    if (json.IsNull()) {
        value.reset();
        return;
    }
    FromJson(json, value ? *value : value.emplace(), context);
}

/// A record that is shared by reference.
template <Record T>
    requires(!std::is_const_v<T>)
void FromJson(const Json& json, std::shared_ptr<T>& value, ReadContext& context) {
    if (json.IsNull()) {
        value.reset();
        return;
    }
    if (!value) value = std::make_shared<T>();
    FromJson(json, *value, context);
}

template <Record T>
void FromJson(const Json& json, T& value, ReadContext& context) {
    json.AsObject();
    if (context.strict) {
        std::vector<std::string_view> known;
        detail::ForEachField<T>([&](auto field) { known.emplace_back(field.name); });
        detail::RejectUnknownKeys(json, known);
    }
    detail::ForEachField<T>([&](auto field) {
        const Json* member = json.FindIgnoreCase(field.name);
        if (member == nullptr) return;
        if (member->IsNull()) {
            value.*field.pointer = {};
        } else {
            ReadPart(*member, field.name, value.*field.pointer, context);
        }
    });
}

/// Reads a value from outside. Throws `JsonError` when it does not fit.
template <class T>
T ReadJson(const Json& json) {
    T value{};
    ReadContext context;
    FromJson(json, value, context);
    return value;
}

/// Reads a value from our own content, where an unknown key is an error too.
template <class T>
T ReadStrict(const Json& json) {
    T value{};
    ReadContext context{.strict = true};
    FromJson(json, value, context);
    return value;
}

/// Overwrites the fields that are present. If any of them does not fit, throws and changes nothing.
template <Record T>
void MergeJson(const Json& json, T& target) {
    T merged = target;
    ReadContext context;
    FromJson(json, merged, context);
    target = std::move(merged);
}

/// Writes a value. Absent optional fields of a record are left out; enumerations are written as numbers.
template <class T>
Json ToJson(const T& value) {
    if constexpr (Enumeration<T>) {
        return Bits(value);
    } else if constexpr (std::constructible_from<Json, const T&>) {
        return Json(value);
    } else if constexpr (Record<T>) {
        Json object = Json::Object();
        detail::ForEachField<T>([&](auto field) {
            Json member = ToJson(value.*field.pointer);
            if (!member.IsNull()) object.Set(field.name, std::move(member));
        });
        return object;
    } else if constexpr (requires { *value; }) {
        return value ? ToJson(*value) : Json();
    } else {
        Json list = Json::Array();
        for (const auto& item : value) list.Add(ToJson(item));
        return list;
    }
}

}  // namespace hb
