// Pictures from files: the tank portraits that the lounge keeps in the data folder as PNG files, and the SVG
// pictures of the content. Whatever the bytes, a picture is drawn or refused; one that is drawn has a pixel for
// each point of its size, and a portrait that was saved decodes to the very same pixels.
//
// The first byte picks the reader; the rest is the file. HULLBREAK_FUZZ_SEEDS=<folder> writes the seeds and stops.
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/io/content.h"
#include "platform/render/bitmap.h"
#include "tests/fuzz/require.h"
#include "tests/support/test_environment.h"

namespace hb {
namespace {

void CheckSize(const Bitmap& bitmap) {
    Require(bitmap.width > 0 && bitmap.height > 0, "a picture has a size");
    Require(bitmap.pixels.size() == static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height),
            "a picture has a pixel for each point");
}

void Portrait(std::string_view bytes) {
    const std::optional<Bitmap> bitmap = Bitmap::DecodePng(bytes);
    if (!bitmap) return;
    CheckSize(*bitmap);
    const std::optional<Bitmap> again = Bitmap::DecodePng(bitmap->EncodePng());
    Require(again && again->width == bitmap->width && again->height == bitmap->height &&
                std::ranges::equal(again->pixels, bitmap->pixels,
                                   [](const Pixel& a, const Pixel& b) {
                                       return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
                                   }),
            "a saved portrait decodes to the same pixels");
}

/// Drawn fitted to a box: at its own size, which only our content gives, a picture may be as large as it says.
void Picture(std::string_view svg) {
    if (const std::optional<Bitmap> fitted = Bitmap::RasteriseSvg(svg, 64, 32)) {
        CheckSize(*fitted);
        Require(fitted->width <= 64 && fitted->height <= 32, "a fitted picture fits");
    }
}

void WriteSeeds(const std::filesystem::path& folder) {
    Bitmap portrait(4, 3, Pixel{200, 40, 90, 255});
    portrait.At(1, 1) = Pixel{0, 0, 0, 0};
    WriteSeed(folder, "portrait", 0, portrait.EncodePng());
    WriteSeed(folder, "picture", 1, Content::Read("Textures/Beam/Plasma", ".svg"));
    WriteSeed(folder, "picture-shapes", 1,
              R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10" width="20" height="10">)svg"
              R"svg(<linearGradient id="g"><stop offset="0" stop-color="#f80"/><stop offset="1" stop-color="#08f"/>)svg"
              R"svg(</linearGradient><rect x="1" y="1" width="18" height="8" rx="3" fill="url(#g)"/>)svg"
              R"svg(<path d="M2 5 Q10 0 18 5" stroke="#fff" stroke-width="1.5" fill="none"/></svg>)svg");
}

}  // namespace
}  // namespace hb

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    hb::PrepareTestEnvironment();
    hb::WriteSeedsIfAsked(hb::WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    (data[0] % 2 == 0 ? hb::Portrait : hb::Picture)(bytes);
    return 0;
}
