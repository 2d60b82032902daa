/*
 * Looks up dotted paths in the JSON theme and replaces "$" references in texts. Replace walks a
 * document and takes the meaning of a name from the lookup it is given, so loading and later use
 * share it. On loading, the theme's entries are resolved against the theme as written; Substitute
 * then resolves other documents against their parameters and the finished theme. The theme is
 * loaded on the first lookup and kept for the run.
 */
#include "platform/scene/theme.h"

#include "platform/io/content.h"
#include "platform/io/records.h"

namespace hb {
namespace {

constexpr std::string_view kThemeName = "theme";
constexpr std::string_view kThemeExtension = ".json";

const Json* FindDotted(const Json& root, std::string_view path) {
    const Json* entry = &root;
    for (const std::string_view key : Split(path, '.')) {
        entry = entry->Find(key);
        if (entry == nullptr) break;
    }
    return entry;
}

template <class Lookup>
std::string Interpolate(std::string_view text, const Lookup& lookup) {
    std::string result;
    // The handled front of the text is cut off on every turn. "a$$b" gives "a", then "$", and
    // leaves "b"; a lone "$" and an unclosed "${" stay as they are written.
    for (std::size_t at = text.find('$'); at != std::string_view::npos; at = text.find('$')) {
        result += text.substr(0, at);
        text.remove_prefix(at + 1);
        // For "{tone}!" the brace is at 5, so the name is the 4 characters from 1, "tone", and "!"
        // remains.
        const std::size_t close = text.find('}');
        if (text.starts_with('{') && close != std::string_view::npos) {
            const Json value = lookup(text.substr(1, close - 1));
            result += value.IsString() ? value.AsString() : value.Dump();
            text.remove_prefix(close + 1);
        } else {
            result += '$';
            if (text.starts_with('$')) text.remove_prefix(1);
        }
    }
    return result.append(text);
}

template <class Lookup>
void Replace(Json& json, const Lookup& lookup) {
    if (json.IsArray()) {
        for (Json& item : json.AsArray()) Replace(item, lookup);
    } else if (json.IsObject()) {
        for (JsonMember& member : json.AsObject()) Replace(member.value, lookup);
    } else if (json.IsString() && json.AsString().find('$') != std::string::npos) {
        const std::string_view text = json.AsString();
        // A whole value such as "$size" takes the entry with its type, so a number stays a number,
        // while "${size}px" always becomes text. "$" alone and "$$x" are ordinary text.
        const bool wholeValue = text.size() > 1 && text[0] == '$' && text[1] != '$' && text[1] != '{';
        // The name of a whole value may be built of others, as "$markup.${tone}" is of a parameter.
        json = wholeValue ? lookup(Interpolate(text.substr(1), lookup)) : Json(Interpolate(text, lookup));
    }
}

const Json& Require(const Json* entry, std::string_view name) {
    if (entry == nullptr) throw JsonError(fmt::format("\"${}\" is neither a parameter nor in the theme", name));
    return *entry;
}

void ResolveWithin(Json& json, const Json& theme, int depth) {
    constexpr int kLongestChain = 16;
    // The theme itself is depth 0 and each reference followed adds one, so two entries that name
    // each other end here at depth 17 instead of recursing without end.
    if (depth > kLongestChain) throw JsonError("entries refer to each other in a circle");
    Replace(json, [&](std::string_view name) {
        Json value = Require(FindDotted(theme, name), name);
        ResolveWithin(value, theme, depth + 1);
        return value;
    });
}

Json LoadTheme() {
    if (!Content::Exists(kThemeName, kThemeExtension)) return {};
    const Json written = Content::ReadJson(kThemeName, kThemeExtension);
    // Lookups read the untouched original while the copy is rewritten, so the order of the entries
    // does not matter.
    Json theme = written;
    try {
        ResolveWithin(theme, written, 0);
    } catch (const JsonError& error) {
        throw ContentError(fmt::format("{}{}: {}", kThemeName, kThemeExtension, error.what()));
    }
    return theme;
}

}  // namespace

const Json* Theme::Find(std::string_view path) {
    // If loading throws, the static stays uninitialised and the next call tries again.
    static const Json kTheme = LoadTheme();
    return FindDotted(kTheme, path);
}

Color Theme::GetColor(std::string_view name) {
    const Json* entry = Find(fmt::format("color.{}", name));
    if (entry == nullptr) throw ContentError(fmt::format("the theme has no colour \"{}\"", name));
    return ReadStrict<Color>(*entry);
}

void Theme::Substitute(Json& json, const Json& parameters) {
    Replace(json, [&parameters](std::string_view name) {
        // A parameter is found by its whole name, without splitting at dots, and hides a theme
        // entry of the same name. The value put in is not searched for "$" again.
        const Json* parameter = parameters.Find(name);
        return Require(parameter != nullptr ? parameter : Find(name), name);
    });
}

}  // namespace hb
