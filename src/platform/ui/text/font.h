#pragma once

#include <string>

#include "platform/ui/text/font_face.h"

namespace hb {

/// A font of the theme: a regular and a bold face, with the body font standing in for characters they lack.
class Font {
public:
    /// Null when the theme has no such font.
    static const Font* Named(const std::string& name);
    static const Font& Body();

    Font(FontFace& regular, FontFace& bold) : regular(&regular), bold(&bold) {}

    FontFace& FaceFor(char32_t character, bool isBold) const;
    float CapHeight() const { return regular->CapHeight(); }

private:
    FontFace* regular;
    FontFace* bold;
};

}  // namespace hb
