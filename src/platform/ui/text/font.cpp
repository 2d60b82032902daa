/*
 * Builds theme fonts on first request, keeps them in one shared map, and picks the face for a
 * character, turning to the body font when a font lacks it.
 */
#include "platform/ui/text/font.h"

#include <map>

#include "platform/io/content.h"
#include "platform/scene/theme.h"

namespace hb {

const Font* Font::Named(const std::string& name) {
    static std::map<std::string, Font> fonts;
    if (const auto found = fonts.find(name); found != fonts.end()) return &found->second;
    const Json* files = Theme::Find("font." + name);
    if (!files) return nullptr;
    FontFace& regular = FontFace::Get((*files)["regular"].AsString());
    FontFace& bold = files->Find("bold") ? FontFace::Get((*files)["bold"].AsString()) : regular;
    return &fonts.try_emplace(name, regular, bold).first->second;
}

const Font& Font::Body() {
    static const Font* const body = Named("body");
    if (!body) throw ContentError("theme.json: there is no font \"body\"");
    return *body;
}

FontFace& Font::FaceFor(char32_t character, bool isBold) const {
    FontFace& own = isBold ? *bold : *regular;
    // The body font answers with its own face even when that lacks the character, which ends the
    // recursion.
    return this == &Body() || own.Has(character) ? own : Body().FaceFor(character, true);
}

}  // namespace hb
