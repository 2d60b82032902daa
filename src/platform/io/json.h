#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hb {

/// A text that is not JSON, or a value that does not fit what it is read into.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& problem, std::string location = {});

    /// The same error as seen from one level further out, where the value had this key or "[index]".
    JsonError Inside(std::string_view step) const;

private:
    std::string problem;
    std::string location;
};

struct JsonMember;

/// A JSON value whose objects keep the order of their keys. Asking for the wrong kind throws `JsonError`.
class Json {
public:
    using List = std::vector<Json>;
    using Members = std::vector<JsonMember>;

    Json();
    Json(bool flag);
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Json(T number) : Json(Whole{static_cast<std::int64_t>(number)}) {}
    /// Keeps the digits the float is written with, so that 0.1F is not sent as 0.10000000149.
    Json(float number);
    Json(double number);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    Json(List items);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    /// `Json::Object({{"gold", 5}, {"msg", "hello"}})`
    static Json Object(Members members);
    static Json Object();
    static Json Array();

    static Json Parse(std::string_view text);
    static Json FromCbor(std::span<const std::uint8_t> bytes);
    /// Compact text. Bad UTF-8 is replaced, never thrown on.
    std::string Dump() const;
    std::vector<std::uint8_t> ToCbor() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<List>(value); }
    bool IsObject() const { return std::holds_alternative<Members>(value); }

    bool AsBool() const;
    /// Also accepts a number written with a zero fraction.
    std::int64_t AsInteger() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const List& AsArray() const;
    List& AsArray();
    const Members& AsObject() const;
    Members& AsObject();

    /// The member with this key; none when it is absent or this is no object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// As `Find`, but when no key matches exactly, one that differs only in case will do.
    const Json* FindIgnoreCase(std::string_view key) const;
    /// The member with this key, or null.
    const Json& operator[](std::string_view key) const;

    /// Adds or replaces a member. A null value becomes an object first.
    Json& Set(std::string_view key, Json member);
    void Erase(std::string_view key);
    /// Appends an item. A null value becomes an array first.
    void Add(Json item);

    bool operator==(const Json& other) const;

private:
    struct Whole {
        std::int64_t number;
    };
    explicit Json(Whole whole);
    [[noreturn]] void Mismatch(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Members> value;
};

struct JsonMember {
    std::string key;
    Json value;

    bool operator==(const JsonMember&) const = default;
};

}  // namespace hb
