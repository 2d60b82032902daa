#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace hb {

/// A colour in four bytes.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color);
    /// The colour multiplied by its alpha, which is how everything is blended.
    static Pixel Premultiplied(const Color& color);

    bool operator==(const Pixel&) const = default;
};

/// Pixels in main memory: straight (not premultiplied) alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Empty when the bytes are not a readable PNG file.
    /// The largest width and height that DecodePng() accepts.
    static constexpr uint32_t kMaxPngSide = 8192;
    /// Nothing when the bytes are no PNG picture, or one wider or taller than kMaxPngSide.
    static std::optional<Bitmap> DecodePng(std::string_view bytes);
    std::string EncodePng() const;

    /// Draws an SVG document `scale` times its own size. Empty when it cannot be read.
    static std::optional<Bitmap> RasteriseSvg(std::string_view svg, float scale = 1);
    /// Draws an SVG document as large as fits in `width` by `height`, keeping its shape.
    static std::optional<Bitmap> RasteriseSvg(std::string_view svg, int width, int height);
};

}  // namespace hb
