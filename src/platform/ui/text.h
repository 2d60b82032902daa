#pragma once

#include <optional>
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/text/text_layout.h"

namespace hb {

/// A label. It wraps, shrinks to fit its rectangle, and ends in an ellipsis when even that is not enough.
class Text : public Graphic, public ContentSize {
public:
    /// What a reader sees: the text without its tags.
    std::string PlainText();
    /// The lines as they stand in the rectangle.
    const TextLayout& Lines();
    /// Where the letters lie in the rectangle, their outline included.
    Area InkArea();

    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Paint(Painter& painter, const Area& area) override;
    /// An overflowing text reaches as far as its letters do.
    Area PaintedArea(const Area& area) override;
    void Describe(Bindings& bind) override;

    std::string text;
    /// Whether `<b>` and `<color>` are read. Switch it off where other players' words are shown.
    bool markup = true;
    /// Null: the theme's body font.
    const Font* font = nullptr;
    float size = 28;
    /// How far it may shrink, as a part of `size`.
    float shrink = 0.55f;
    /// Neither shrinks nor cuts the text, which may then leave its rectangle.
    bool overflow = false;
    bool wrap = true;
    Alignment align;
    /// These four are in ems.
    float lineHeight = 1.2f;
    float tracking = 0;
    float outline = 0;
    float shadow = 0;
    Color outlineColor = kBlack;

private:
    /// What the cached layouts were made from.
    struct Source {
        std::string text;
        bool markup;
        TextFormat format;
        float shrink;
        bool overflow;
    };
    struct Measured {
        float width, height;
    };

    void Refresh();
    const TextLayout& LinesIn(Vec2 room);
    Area InkAreaIn(const Area& room);

    std::optional<Source> source;
    std::vector<StyledCharacter> characters;
    std::optional<float> naturalWidth;
    std::optional<Measured> measured;
    std::optional<Vec2> fittedRoom;
    TextLayout fitted;
};

}  // namespace hb
