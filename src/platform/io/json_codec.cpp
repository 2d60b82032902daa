// Text and CBOR for `Json`. This is the only file that pays for compiling the JSON library.

#include <nlohmann/json.hpp>

#include "platform/io/json.h"

namespace hb {
namespace {

using LibraryJson = nlohmann::ordered_json;

/// Deeper nesting than any honest document has would overflow the stack of everything that walks the value.
constexpr std::size_t kMaxDepth = 128;

/// Builds a `Json` straight from the parser's events.
class JsonBuilder final : public nlohmann::json_sax<LibraryJson> {
public:
    Json result;

    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(std::int64_t number) override { return Put(number); }
    bool number_unsigned(std::uint64_t number) override {
        return number <= INT64_MAX ? Put(number) : Put(static_cast<double>(number));
    }
    bool number_float(double number, const std::string& /*text*/) override { return Put(number); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t& /*bytes*/) override { throw JsonError("binary values are not supported"); }
    bool start_object(std::size_t /*count*/) override { return Open(Json::Object()); }
    bool start_array(std::size_t /*count*/) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        open.back().key = std::move(name);
        return true;
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& error) override {
        // Keeps the place and the reason. The excerpt goes, because the text may hold a credential.
        std::string_view reason = error.what();
        reason.remove_prefix(reason.find(' ') + 1);
        throw JsonError(std::string(reason.substr(0, reason.find("; last read"))));
    }

private:
    bool Put(Json value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (auto& [key, container] = open.back(); container.IsArray()) {
            container.Add(std::move(value));
        } else {
            container.Set(key, std::move(value));
        }
        return true;
    }
    bool Open(Json container) {
        if (open.size() >= kMaxDepth) throw JsonError("the value is nested too deeply");
        open.push_back({{}, std::move(container)});
        return true;
    }
    bool Close() {
        Json container = std::move(open.back().value);
        open.pop_back();
        return Put(std::move(container));
    }

    /// The containers being filled, each with the key of its next member.
    std::vector<JsonMember> open;
};

template <class Input>
Json Decode(const Input& input, LibraryJson::input_format_t format) {
    JsonBuilder builder;
    LibraryJson::sax_parse(input.data(), input.data() + input.size(), &builder, format);
    return std::move(builder.result);
}

LibraryJson ToLibrary(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    if (json.IsInteger()) return json.AsInteger();
    if (json.IsNumber()) return json.AsDouble();
    if (json.IsString()) return json.AsString();
    if (json.IsArray()) {
        LibraryJson list = LibraryJson::array();
        for (const Json& item : json.AsArray()) list.push_back(ToLibrary(item));
        return list;
    }
    if (json.IsObject()) {
        LibraryJson object = LibraryJson::object();
        for (const auto& [key, member] : json.AsObject()) object[key] = ToLibrary(member);
        return object;
    }
    return nullptr;
}

}  // namespace

Json Json::Parse(std::string_view text) { return Decode(text, LibraryJson::input_format_t::json); }

Json Json::FromCbor(std::span<const std::uint8_t> bytes) { return Decode(bytes, LibraryJson::input_format_t::cbor); }

std::string Json::Dump() const { return ToLibrary(*this).dump(-1, ' ', false, LibraryJson::error_handler_t::replace); }

std::vector<std::uint8_t> Json::ToCbor() const { return LibraryJson::to_cbor(ToLibrary(*this)); }

}  // namespace hb
