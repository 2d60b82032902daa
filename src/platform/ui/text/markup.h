#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace hb {

struct StyledCharacter {
    char32_t character = 0;
    bool bold = false;
    /// Empty: the label's own colour.
    std::optional<Color> color;
};

/// Decodes UTF-8 and, with `markup`, applies `<b>` and `<color=name or #hex>`. A tag left open lasts to the end, a
/// stray closing tag is dropped, and anything else in angle brackets is ordinary text.
std::vector<StyledCharacter> ReadStyledText(std::string_view text, bool markup);

}  // namespace hb
