/*
 * Checks how markup becomes styled characters and how those are broken into lines, shrunk or cut.
 * Text goes through ReadStyledText and then LayOutText or FitText, and Spell turns the result back
 * into a string that shows the line breaks. Widths are measured with WidthOf in the same font and
 * size rather than written as numbers, so the cases do not depend on the font's metrics.
 */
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
        // Adds one bar for each line passed, so an empty line shows as two bars in a row. A
        // newline glyph is not spelled, but the line it sits on still counts.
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
            // Bold adds 1 and colour adds 2, so a character with both picks index 3, the x.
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
    // The space after "two" stays on the first line although it reaches past the width.
    EXPECT_EQ(wrapped("one two three\n\nfour", WidthOf("one two")), "one two |three||four");
    EXPECT_EQ(wrapped("a 0000000", WidthOf("000")), "a |000|000|0");
    // Even with no width at all a line takes one character, so the breaking comes to an end.
    EXPECT_EQ(wrapped("ab", 0), "a|b");
}

// A spaced dash that parts a list goes where a line breaks beside it, and stays where it does not or where it is part
// of a word.
TEST(TextLayout, NoLineEndsOrBeginsWithAListsDash) {
    const auto wrapped = [](std::string_view text, float width) {
        const TextLayout layout = LayOutText(ReadStyledText(text, false), Format(), width);
        return std::pair(Spell(layout), layout.lineWidths);
    };
    const auto [after, afterWidths] = wrapped("Armor: 60 - Health: 130", WidthOf("Armor: 60 - Heal"));
    // The dash turns into a blank rather than going away, which leaves three in a row. Blanks at a
    // line's end or start do not count towards its width.
    EXPECT_EQ(after, "Armor: 60   |Health: 130");
    EXPECT_FLOAT_EQ(afterWidths[0], WidthOf("Armor: 60"));
    const auto [before, beforeWidths] = wrapped("Structural: 40 - Armor: 6", WidthOf("Structural: 40 "));
    EXPECT_EQ(before, "Structural: 40 |  Armor: 6");
    EXPECT_FLOAT_EQ(beforeWidths[1], WidthOf("Armor: 6"));
    EXPECT_EQ(wrapped("Armor: 60 - Health: 130", kUnbounded).first, "Armor: 60 - Health: 130");
    // Here the line break is written in the text and not made by wrapping, so both dashes stay.
    EXPECT_EQ(wrapped("one -\n- two", kUnbounded).first, "one -|- two");
    EXPECT_EQ(wrapped("well-known words", WidthOf("well-known ")).first, "well-known |words");
}

TEST(TextLayout, ShrinksToFitAndThenCuts) {
    const auto text = ReadStyledText("Commander", false);
    // The box is tall and wrapping is on, yet the word shrinks to about 20 * 0.8 = 16 instead of
    // being broken.
    const TextLayout shrunk = FitText(text, Format(), {WidthOf("Commander") * 0.8f, 100}, 10);
    EXPECT_EQ(Spell(shrunk), "Commander");
    EXPECT_NEAR(shrunk.format.size, 15.5f, 0.6f);

    for (const bool wrap : {false, true}) {
        // The smallest size allowed equals the starting size, so shrinking is ruled out and
        // cutting is what remains.
        const TextLayout cut = FitText(text, Format(wrap), {WidthOf("Com…") + 1, 20}, 20);
        EXPECT_EQ(Spell(cut), "Com…");
        EXPECT_TRUE(cut.truncated);
    }
}

}  // namespace
}  // namespace hb
