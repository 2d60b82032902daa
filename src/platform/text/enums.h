#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Gives an enumeration its member names, for `ToText`, `ParseEnum` and content. Goes after it, at namespace scope.
#define HB_ENUM(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)

/// As `HB_ENUM`, for a flag set: adds the bit operators, and its text lists the flags that are set.
#define HB_FLAGS(Type, ...)                                                                                     \
    BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)                                                                      \
    [[maybe_unused]] constexpr bool IsFlagSet(Type) { return true; }                                            \
    [[maybe_unused]] constexpr Type operator|(Type a, Type b) { return Type(::hb::Bits(a) | ::hb::Bits(b)); }   \
    [[maybe_unused]] constexpr Type operator&(Type a, Type b) { return Type(::hb::Bits(a) & ::hb::Bits(b)); }   \
    [[maybe_unused]] constexpr Type operator^(Type a, Type b) { return Type(::hb::Bits(a) ^ ::hb::Bits(b)); }   \
    [[maybe_unused]] constexpr Type operator~(Type a) { return Type(decltype(::hb::Bits(a))(~::hb::Bits(a))); } \
    [[maybe_unused]] constexpr Type& operator|=(Type& a, Type b) { return a = a | b; }                          \
    [[maybe_unused]] constexpr Type& operator&=(Type& a, Type b) { return a = a & b; }                          \
    static_assert(std::is_enum_v<Type>);

namespace hb {

template <class E>
concept Enumeration = std::is_enum_v<E>;
template <class E>
concept FlagSet = Enumeration<E> && requires { IsFlagSet(E{}); };

/// The number behind an enumeration value.
template <Enumeration E>
constexpr std::underlying_type_t<E> Bits(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}
template <Enumeration E>
constexpr bool HasAny(E set, E flags) {
    return (Bits(set) & Bits(flags)) != 0;
}
template <Enumeration E>
constexpr bool HasAll(E set, E flags) {
    return (Bits(set) & Bits(flags)) == Bits(flags);
}

namespace detail {

struct EnumMember {
    std::string_view name;
    std::int64_t value;
};

template <class E, template <class...> class List, class... Member>
std::span<const EnumMember> ListMembers(List<Member...> /*members*/) {
    static constexpr EnumMember kMembers[] = {{Member::name, static_cast<std::int64_t>(Member::value)}...};
    return kMembers;
}

template <class E>
std::span<const EnumMember> MembersOf() {
    if constexpr (boost::describe::has_describe_enumerators<E>::value) {
        return ListMembers<E>(boost::describe::describe_enumerators<E>{});
    } else {
        return {};
    }
}

std::string EnumToText(std::int64_t value, std::span<const EnumMember> members, bool flags);
std::optional<std::int64_t> EnumFromText(std::string_view text, std::span<const EnumMember> members);

}  // namespace detail

/// The member's name; for a flag set the names joined by ", ", lowest first. Anything without a name gives its number.
template <Enumeration E>
std::string ToText(E value) {
    return detail::EnumToText(static_cast<std::int64_t>(value), detail::MembersOf<E>(), FlagSet<E>);
}

/// Reads a number, a member's name in any case, or several names joined by commas.
template <Enumeration E>
std::optional<E> ParseEnum(std::string_view text) {
    const std::optional<std::int64_t> number = detail::EnumFromText(text, detail::MembersOf<E>());
    if (!number) return std::nullopt;
    const auto narrowed = static_cast<std::underlying_type_t<E>>(*number);
    if (static_cast<std::int64_t>(narrowed) != *number) return std::nullopt;
    return static_cast<E>(narrowed);
}

}  // namespace hb
