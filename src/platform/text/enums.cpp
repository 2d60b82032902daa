/*
 * Converts enumeration values to text and back over a table of names and 64-bit numbers, which the
 * header's templates pass in. Writing looks for an exact member first and then, for flag sets
 * only, splits the value into members. Reading takes a number or a comma-separated list of names,
 * so it understands both forms that writing produces.
 */
#include "platform/text/enums.h"

#include <algorithm>

#include "platform/text/text.h"

namespace hb::detail {

std::string EnumToText(std::int64_t value, std::span<const EnumMember> members, bool flags) {
    const auto exact = std::ranges::find(members, value, &EnumMember::value);
    if (exact != members.end()) return std::string(exact->name);
    if (!flags || value == 0) return ToText(value);

    // Largest first, so that a member that combines several flags is preferred to its parts.
    std::vector<EnumMember> descending(members.begin(), members.end());
    std::ranges::stable_sort(descending, std::greater{}, &EnumMember::value);
    std::string names;
    std::int64_t unnamed = value;
    for (const EnumMember& member : descending) {
        if (member.value == 0 || (unnamed & member.value) != member.value) continue;
        // Taken bits are cleared so that no later member names them again: with A=1, B=2, AB=3 and
        // C=4, the value 7 takes C, then AB, and gives "AB, C".
        unnamed &= ~member.value;
        names.insert(0, std::string(member.name) + (names.empty() ? "" : ", "));
    }
    return unnamed == 0 ? names : ToText(value);
}

std::optional<std::int64_t> EnumFromText(std::string_view text, std::span<const EnumMember> members) {
    if (const auto number = ParseNumber<std::int64_t>(text)) return number;
    std::int64_t value = 0;
    for (const std::string_view name : Split(text, ',')) {
        const auto member =
            std::ranges::find_if(members, [name](const EnumMember& m) { return EqualsIgnoreCase(m.name, Trim(name)); });
        // One unknown name rejects the whole text, even when the other names are known.
        if (member == members.end()) return std::nullopt;
        value |= member->value;
    }
    return value;
}

}  // namespace hb::detail
