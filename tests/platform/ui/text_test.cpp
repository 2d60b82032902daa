#include <gtest/gtest.h>

#include "platform/text/utf8.h"
#include "platform/ui/text/text_layout.h"

namespace hb {
namespace {

TextFormat Format(bool wrap = true) { return {.font = &Font::Body(), .size = 20, .wrap = wrap}; }

float WidthOf(std::string_view text) { return LayOutText(ReadStyledText(text, false), Format(), kUnbounded).Size().x; }

/// The glyphs, with '|' where a line begins.
std::string Spell(const TextLayout& layout) {
    std::string spelled;
    int line = 0;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        for (; line < glyph.line; ++line) spelled += '|';
        if (glyph.style.character != U'\n') AppendCharacter(spelled, glyph.style.character);
    }
    return spelled;
}

TEST(Markup, TagsStyleTheTextAndBrokenOnesDoNoHarm) {
    struct Case {
        std::string_view text, plain, styles;  // b: bold, c: coloured, x: both
    };
    const Case cases[] = {
        {"a<b>b<color=red>c</b>d</color>e", "abcde", ".bxc."},
        {"<color=#00ff00><b>open", "open", "xxxx"},
        {"</b></color>a", "a", "."},
        {"1<2><b", "1<2><b", "......"},
        {"<color=#z>", "<color=#z>", ".........."},
        {"a\xff\xc3", "a\uFFFD\uFFFD", "..."},
    };
    for (const Case& expected : cases) {
        std::string plain, styles;
        for (const StyledCharacter& styled : ReadStyledText(expected.text, true)) {
            AppendCharacter(plain, styled.character);
            styles += ".bcx"[(styled.bold ? 1 : 0) + (styled.color ? 2 : 0)];
        }
        EXPECT_EQ(plain, expected.plain);
        EXPECT_EQ(styles, expected.styles) << expected.text;
    }
}

TEST(TextLayout, BreaksAtSpacesAndInsideWordsOnlyWhenItMust) {
    const auto wrapped = [](std::string_view text, float width) {
        return Spell(LayOutText(ReadStyledText(text, false), Format(), width));
    };
    EXPECT_EQ(wrapped("one two three\n\nfour", WidthOf("one two")), "one two |three||four");
    EXPECT_EQ(wrapped("a 0000000", WidthOf("000")), "a |000|000|0");
    EXPECT_EQ(wrapped("ab", 0), "a|b");
}

TEST(TextLayout, ShrinksToFitAndThenCuts) {
    const auto text = ReadStyledText("Commander", false);
    const TextLayout shrunk = FitText(text, Format(), {WidthOf("Commander") * 0.8f, 100}, 10);
    EXPECT_EQ(Spell(shrunk), "Commander");
    EXPECT_NEAR(shrunk.format.size, 15.5f, 0.6f);

    for (const bool wrap : {false, true}) {
        const TextLayout cut = FitText(text, Format(wrap), {WidthOf("Com…") + 1, 20}, 20);
        EXPECT_EQ(Spell(cut), "Com…");
        EXPECT_TRUE(cut.truncated);
    }
}

}  // namespace
}  // namespace hb
