/*
 * Turns the short and the full JSON spellings of insets and alignments into plain numbers,
 * choosing the form by the JSON type and array length.
 */
#include "platform/ui/area.h"

#include "platform/io/records.h"

namespace hb {

void FromJson(const Json& json, Insets& insets, ReadContext& /*context*/) {
    if (json.IsArray() && json.AsArray().size() == 4) {
        const auto sides = ReadStrict<Vec4>(json);
        insets = {sides.x, sides.y, sides.z, sides.w};
    } else {
        const auto pair = ReadStrict<Vec2>(json);
        // The pair is horizontal, then vertical: [10, 4] gives left 10, top 4, right 10, bottom 4.
        insets = {pair.x, pair.y, pair.x, pair.y};
    }
}

void FromJson(const Json& json, Alignment& alignment, ReadContext& context) {
    if (!json.IsString()) return FromJson(json, alignment.fraction, context);
    // Starts from the centre, so an axis that no word names stays at 0.5: "top" gives (0.5, 1).
    alignment = {};
    for (const std::string_view word : Split(json.AsString(), '-')) {
        if (word == "left" || word == "right") {
            alignment.fraction.x = word == "right" ? 1 : 0;
        } else if (word == "bottom" || word == "top") {
            alignment.fraction.y = word == "top" ? 1 : 0;
        } else if (word != "center") {
            throw JsonError(fmt::format(R"("{}" is not a place such as "center", "left" or "top-right")", word));
        }
    }
}

}  // namespace hb
