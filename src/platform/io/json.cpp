/*
 * Keeps a JSON value in one variant, with getters that throw `JsonError` on the wrong kind and
 * with lookups and edits for objects and lists. The non-const getters reuse the const ones, so
 * each check exists once. Object members are searched from front to back, so a lookup takes time
 * in proportion to their number. Errors start at the value without a location and gain one through
 * `Inside`.
 */
#include "platform/io/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text/text.h"

namespace hb {

JsonError::JsonError(const std::string& problem, std::string location)
    : std::runtime_error(location.empty() ? problem : fmt::format("field \"{}\": {}", location, problem)),
      problem(problem),
      location(std::move(location)) {}

// The path grows from the inside out: "hp" inside "[2]" becomes "[2].hp", and that inside "tanks"
// becomes "tanks[2].hp". The bare problem is kept apart so that the message is built afresh and
// does not nest.
JsonError JsonError::Inside(std::string_view step) const {
    const bool needsDot = !location.empty() && !location.starts_with('[');
    return JsonError(problem, fmt::format("{}{}{}", step, needsDot ? "." : "", location));
}

Json::Json() = default;
Json::Json(bool flag) : value(flag) {}
Json::Json(Whole whole) : value(whole.number) {}
// Goes through the number's text because plain widening exposes the float's rounding: 0.1f would
// become 0.10000000149, while the text "0.1" parses to 0.1. If the text does not parse, the
// widened value is used.
Json::Json(float number) : value(ParseNumber<double>(ToText(number)).value_or(number)) {}
Json::Json(double number) : value(number) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(List items) : value(std::move(items)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Both go through a temporary, because `other` may be a part of this very value.
Json& Json::operator=(const Json& other) { return *this = Json(other); }

Json& Json::operator=(Json&& other) noexcept {
    auto taken = std::move(other.value);
    value = std::move(taken);
    return *this;
}

Json Json::Object(Members members) {
    Json object;
    object.value = std::move(members);
    return object;
}

Json Json::Object() { return Object(Members()); }
Json Json::Array() { return List(); }

void Json::Mismatch(std::string_view expected) const {
    // Indexed by the variant's alternative, so the order here must match the order of its types.
    constexpr const char* kKinds[] = {"nothing", "a flag", "a number", "a fraction", "a text", "a list", "an object"};
    throw JsonError(fmt::format("expected {}, found {}", expected, kKinds[value.index()]));
}

bool Json::AsBool() const {
    if (!IsBool()) Mismatch("true or false");
    return std::get<bool>(value);
}

std::int64_t Json::AsInteger() const {
    if (IsInteger()) return std::get<std::int64_t>(value);
    const auto* number = std::get_if<double>(&value);
    // 3.0 is taken as 3, and 3.5 is refused. NaN fails because it differs from itself, and
    // infinity fails the limit, which also keeps the cast within 64 bits.
    if (number == nullptr || *number != std::trunc(*number) || std::abs(*number) > 0x1p62) Mismatch("a whole number");
    return static_cast<std::int64_t>(*number);
}

double Json::AsDouble() const {
    if (!IsNumber()) Mismatch("a number");
    return IsInteger() ? static_cast<double>(std::get<std::int64_t>(value)) : std::get<double>(value);
}

float Json::AsFloat() const {
    const double number = AsDouble();
    // The comparison is negated so that NaN, which compares false with everything, is refused
    // along with infinity.
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) throw JsonError("the number is out of range");
    return static_cast<float>(number);
}

const std::string& Json::AsString() const {
    if (!IsString()) Mismatch("a text");
    return std::get<std::string>(value);
}

const Json::List& Json::AsArray() const {
    if (!IsArray()) Mismatch("a list");
    return std::get<List>(value);
}

const Json::Members& Json::AsObject() const {
    if (!IsObject()) Mismatch("an object");
    return std::get<Members>(value);
}

// `as_const` selects the const overload; without it these functions would call themselves.
Json::List& Json::AsArray() { return const_cast<List&>(std::as_const(*this).AsArray()); }
Json::Members& Json::AsObject() { return const_cast<Members&>(std::as_const(*this).AsObject()); }
Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

// Gives null for a value that is not an object, instead of throwing. Of duplicate keys, the first
// is found.
const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    const auto member = std::ranges::find(AsObject(), key, &JsonMember::key);
    return member == AsObject().end() ? nullptr : &member->value;
}

const Json* Json::FindIgnoreCase(std::string_view key) const {
    // An exact match wins even when a key that differs only in case comes earlier.
    if (const Json* exact = Find(key); exact != nullptr || !IsObject()) return exact;
    for (const JsonMember& member : AsObject()) {
        if (EqualsIgnoreCase(member.key, key)) return &member.value;
    }
    return nullptr;
}

// A missing member reads as a shared null, so a chain such as `json["a"]["b"]` ends in null when
// "a" is absent.
const Json& Json::operator[](std::string_view key) const {
    static const Json kNull;
    const Json* member = Find(key);
    return member != nullptr ? *member : kNull;
}

// A null value turns into an object first; any other kind that is not an object throws. Replacing
// a member keeps its place, and a new one goes to the end.
Json& Json::Set(std::string_view key, Json member) {
    if (IsNull()) value = Members();
    if (Json* existing = Find(key)) return *existing = std::move(member);
    AsObject().push_back({std::string(key), std::move(member)});
    return AsObject().back().value;
}

// Removes every member with this key, and does nothing if there is none. Unlike in `Set`, a null
// value throws.
void Json::Erase(std::string_view key) {
    std::erase_if(AsObject(), [key](const JsonMember& member) { return member.key == key; });
}

void Json::Add(Json item) {
    if (IsNull()) value = List();
    AsArray().push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    // A whole number and a fraction are different alternatives, which the variant would call
    // unequal, so 1 and 1.0 are compared as doubles. Two whole numbers are compared exactly below.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    return value == other.value;
}

}  // namespace hb
