// Labels read markup from our own content and from server texts: a broken tag or broken UTF-8 must only ever come out
// as plain characters, and laying any of it out must keep every glyph on a line that exists.
#include <fuzzer/FuzzedDataProvider.h>

#include "platform/ui/text/text_layout.h"
#include "tests/fuzz/require.h"
#include "tests/support/test_environment.h"

namespace hb {
namespace {

// Serves both the plain and the fitted layout. A glyph's line is an index into lineWidths, so even
// an empty text needs one entry there, and the sign is tested before the cast to an unsigned type.
void CheckLines(const TextLayout& layout) {
    Require(!layout.lineWidths.empty(), "a layout always has a line");
    for (const PlacedGlyph& glyph : layout.glyphs) {
        Require(glyph.line >= 0 && static_cast<size_t>(glyph.line) < layout.lineWidths.size(),
                "every glyph sits on one of the layout's lines");
        Require(glyph.face != nullptr, "every glyph has a face");
    }
}

}  // namespace
}  // namespace hb

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    hb::PrepareTestEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hb;
    // The provider takes numbers and bools from the end of the input and the remaining string from
    // its front, so the text stands first in a seed. Once the bytes run out, a range yields its
    // lower bound. Changing the order of the reads changes what a kept input means.
    FuzzedDataProvider input(data, size);
    const bool markup = input.ConsumeBool();
    TextFormat format{.font = &Font::Body(),
                      .size = input.ConsumeFloatingPointInRange(4.0f, 80.0f),
                      .lineHeight = input.ConsumeFloatingPointInRange(0.8f, 2.0f),
                      .tracking = input.ConsumeFloatingPointInRange(0.0f, 0.2f),
                      .wrap = input.ConsumeBool()};
    const Vec2 room{input.ConsumeFloatingPointInRange(0.0f, 800.0f), input.ConsumeFloatingPointInRange(0.0f, 400.0f)};
    // The upper bound is the size just read, at least 4, so the range cannot be empty and FitText
    // never gets a minimum above its starting size.
    const float minSize = input.ConsumeFloatingPointInRange(1.0f, format.size);
    const std::string text = input.ConsumeRemainingBytesAsString();

    const std::vector<StyledCharacter> styled = ReadStyledText(text, markup);
    Require(styled.size() <= text.size(), "no byte becomes more than one character");
    if (text.find('<') == text.npos) {
        Require(styled.size() == ReadStyledText(text, !markup).size(), "without brackets markup changes nothing");
    }

    // The width may be 0: a room too narrow for a single glyph must still keep them all.
    const TextLayout laidOut = LayOutText(styled, format, room.x);
    CheckLines(laidOut);
    Require(laidOut.glyphs.size() == styled.size(), "an untruncated layout has one glyph for each character");

    const TextLayout fitted = FitText(styled, format, room, minSize);
    CheckLines(fitted);
    Require(fitted.format.size >= minSize && fitted.format.size <= format.size, "text shrinks only as far as allowed");
    Require(fitted.truncated || fitted.glyphs.size() == styled.size(), "only a truncated text loses glyphs");
    return 0;
}
