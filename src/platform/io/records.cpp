/*
 * Converts single JSON values into scalars, vectors, rotations and colours, and holds the checks
 * that the header's templates call for integers and strict records. A value that does not fit
 * throws before the target is assigned, so the target keeps what it held.
 */
#include "platform/io/records.h"

namespace hb {
namespace {

template <class Vector>
Vector ReadVector(const Json& json) {
    if (json.IsNumber()) return Vector(json.AsFloat());
    const Json::List& numbers = json.AsArray();
    // The count must match exactly: two numbers for a Vec3 are refused, not padded.
    if (std::ssize(numbers) != Vector::length()) {
        throw JsonError(fmt::format("expected {} numbers, found {}", Vector::length(), numbers.size()));
    }
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = numbers[i].AsFloat();
    return vector;
}

}  // namespace

// Both bounds are allowed. For a std::uint8_t, 255 passes and 300 throws "300 is outside 0 to
// 255".
std::int64_t detail::ReadInteger(const Json& json, std::int64_t lowest, std::int64_t highest) {
    const std::int64_t number = json.AsInteger();
    if (number < lowest || number > highest) {
        throw JsonError(fmt::format("{} is outside {} to {}", number, lowest, highest));
    }
    return number;
}

void detail::RejectUnknownKeys(const Json& json, std::span<const std::string_view> known) {
    for (const JsonMember& member : json.AsObject()) {
        // Ignores case as the field lookup does, so strict reading refuses no key that the lookup
        // would accept.
        if (std::ranges::none_of(known, [&](std::string_view key) { return EqualsIgnoreCase(key, member.key); })) {
            throw JsonError("there is no such field", member.key);
        }
    }
}

void FromJson(const Json& json, Json& value, ReadContext& /*context*/) { value = json; }
void FromJson(const Json& json, bool& value, ReadContext& /*context*/) { value = json.AsBool(); }
void FromJson(const Json& json, float& value, ReadContext& /*context*/) { value = json.AsFloat(); }
void FromJson(const Json& json, double& value, ReadContext& /*context*/) { value = json.AsDouble(); }
void FromJson(const Json& json, std::string& value, ReadContext& /*context*/) { value = json.AsString(); }
void FromJson(const Json& json, Vec2& value, ReadContext& /*context*/) { value = ReadVector<Vec2>(json); }
void FromJson(const Json& json, Vec3& value, ReadContext& /*context*/) { value = ReadVector<Vec3>(json); }
void FromJson(const Json& json, Vec4& value, ReadContext& /*context*/) { value = ReadVector<Vec4>(json); }
void FromJson(const Json& json, Quat& value, ReadContext& /*context*/) { value = Euler(ReadVector<Vec3>(json)); }

void FromJson(const Json& json, Color& value, ReadContext& /*context*/) {
    if (json.IsString()) {
        const std::optional<Color> color = Color::FromHex(json.AsString());
        if (!color) throw JsonError(fmt::format("\"{}\" is not a colour", json.AsString()));
        value = *color;
        return;
    }
    // AsArray() throws on a lone number, so the spreading in ReadVector() never applies to a
    // colour. Three channels get alpha 1; two or five end in the error that expects 4 numbers.
    const Vec4 channels = json.AsArray().size() == 3 ? Vec4(ReadVector<Vec3>(json), 1) : ReadVector<Vec4>(json);
    value = {channels.r, channels.g, channels.b, channels.a};
}

}  // namespace hb
