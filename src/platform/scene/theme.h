#pragma once

#include <string_view>

#include "platform/io/json.h"
#include "platform/math/color.h"

namespace hb {

/// The shared colours, sizes and styles of `content/theme.json`. Its entries may refer to each other with "$".
class Theme {
public:
    /// The entry at a dotted path such as "color.accent", or none.
    static const Json* Find(std::string_view path);
    /// The entry "color.<name>". Throws `ContentError` when there is none.
    static Color GetColor(std::string_view name);

    /// Replaces each text "$name" inside `json` by the parameter or theme entry of that name, and each "${name}" inside
    /// a longer text by its text; the name after a leading "$" may itself hold "${name}", as in "$color.${tone}".
    /// "$$" stands for a dollar sign. Throws `JsonError` on an unknown name.
    static void Substitute(Json& json, const Json& parameters = {});
};

}  // namespace hb
