/*
 * Converts between encoded pictures in memory and tightly packed RGBA pixels, by way of SDL and
 * SDL_image. The decoders wrap their input in a read stream and hand the loaded surface to Adopt,
 * which copies it into a Bitmap. Encoding lends the pixels to SDL and collects the output through
 * a stream that writes to a string. A picture that can't be decoded gives an empty result, whereas
 * failed encoding throws.
 */
#include "platform/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace hb {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Rounds to the nearest step, so 0.5 becomes 128. NaN fails the comparison and becomes 0.
uint8_t ToByte(float value) { return static_cast<uint8_t>(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0); }

Stream Open(std::string_view bytes) {
    // The stream reads `bytes` in place, so they must outlive it.
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Takes ownership of the surface. A null one, from a failed load, gives an empty result.
std::optional<Bitmap> Adopt(SDL_Surface* loaded) {
    const Surface source(loaded, SDL_FreeSurface);
    if (!source) return std::nullopt;
    // RGBA32 means the byte order red, green, blue, alpha on every platform, which is what the
    // copy into Pixel relies on.
    const Surface rgba(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;
    Bitmap bitmap(rgba->w, rgba->h);
    // Copied row by row, because SDL may pad its rows: `pitch` can exceed the width in bytes.
    for (int y = 0; y < bitmap.height; ++y) {
        const char* row = static_cast<const char*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Pixel));
    }
    return bitmap;
}

/// A write-only stream that appends to a string.
Stream Appender(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) throw std::bad_alloc();
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not of bytes.
        return count;
    };
    // Closing must also free the stream, which SDL_AllocRW allocated.
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return {stream, SDL_RWclose};
}

}  // namespace

Pixel Pixel::From(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Pixel Pixel::Premultiplied(const Color& color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    // Color (1, 0.5, 0) at alpha 0.5 gives the bytes 128, 64, 0 and 128.
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Bitmap> Bitmap::DecodePng(std::string_view bytes) {
    // The header's size is checked before decoding, so that a small file cannot ask for gigabytes of pixels.
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // A PNG's header chunk begins with the width and height, four bytes each, so eight more bytes
    // have to follow.
    if (bytes.size() < kSignature.size() + 8 || !bytes.starts_with(kSignature)) return std::nullopt;
    const auto side = [&](size_t at) {
        uint32_t value = 0;
        // PNG stores numbers with the high byte first: 0, 0, 1, 44 is 300. The cast keeps a signed
        // char of 128 or more from spreading its sign over the upper bits.
        for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
        return value;
    };
    const uint32_t width = side(kSignature.size());
    const uint32_t height = side(kSignature.size() + 4);
    if (width == 0 || height == 0 || width > kMaxPngSide || height > kMaxPngSide) return std::nullopt;
    const Stream stream = Open(bytes);
    return stream ? Adopt(IMG_LoadPNG_RW(stream.get())) : std::nullopt;
}

std::string Bitmap::EncodePng() const {
    // The surface borrows the pixels without copying them. Saving only reads them, which is why
    // the const_cast does no harm.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    // The 0 leaves closing to the temporary Stream, which lives until the whole condition has been
    // evaluated.
    if (!surface || IMG_SavePNG_RW(surface.get(), Appender(bytes).get(), 0) != 0) {
        throw std::runtime_error(std::string("Cannot encode a PNG picture: ") + SDL_GetError());
    }
    return bytes;
}

std::optional<Bitmap> Bitmap::RasteriseSvg(std::string_view svg, float scale) {
    // Zero for both sides asks SDL_image for the size that the SVG itself gives.
    std::optional<Bitmap> natural = RasteriseSvg(svg, 0, 0);
    if (!natural || scale == 1) return natural;
    // At least 1, because a side rounded down to 0 would be read as not given. A side of 24 at a
    // scale of 1.5 becomes 36.
    const auto scaled = [scale](int side) { return std::max(1, static_cast<int>(std::lround(side * scale))); };
    // Drawn afresh from the vectors at the new size, so the result is not a stretched bitmap.
    return RasteriseSvg(svg, scaled(natural->width), scaled(natural->height));
}

std::optional<Bitmap> Bitmap::RasteriseSvg(std::string_view svg, int width, int height) {
    const Stream stream = Open(svg);
    return stream ? Adopt(IMG_LoadSizedSVG_RW(stream.get(), width, height)) : std::nullopt;
}

}  // namespace hb
