/*
 * Finds installed font files, measures their glyphs and turns them into coverage bitmaps. Measures
 * come from one large unhinted instance and are divided by its size, so they hold at any pixel
 * size, while bitmaps come from an instance opened at the size asked for. Faces, instances,
 * advances and kernings are each cached on first use, so later calls only look them up.
 */
#include "platform/ui/text/font_face.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace hb {
namespace {

/// Large enough that metrics in whole pixels are as good as exact.
constexpr int kMeasuringSize = 1024;

// Searches the folders of XDG_DATA_DIRS first and the two fixed ones last, at any depth below
// their "fonts" folder, and returns the first match.
std::string FindFontFile(const std::string& fileName) {
    namespace fs = std::filesystem;
    const char* configured = std::getenv("XDG_DATA_DIRS");
    std::istringstream folders(std::string(configured ? configured : "") + ":/usr/local/share:/usr/share");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (folder.empty()) continue;
        // With an error code, a folder that is missing or cannot be opened ends its own loop
        // instead of throwing, and the search goes on with the next.
        std::error_code error;
        for (fs::recursive_directory_iterator entry(fs::path(folder) / "fonts", error), end; entry != end;
             entry.increment(error)) {
            if (entry->path().filename() == fileName) return entry->path();
        }
    }
    throw std::runtime_error("The font " + fileName + " is not installed; see packages.txt");
}

/// Grows the shape by a round brush, which keeps outlines free of the spikes that mitred corners give.
GlyphBitmap Dilate(const GlyphBitmap& glyph, int radius) {
    GlyphBitmap grown{glyph.width + 2 * radius, glyph.height + 2 * radius, glyph.left - radius, glyph.top + radius, {}};
    grown.coverage.resize(static_cast<std::size_t>(grown.width) * grown.height);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // The brush fades over its last pixel. With a radius of 2, the offset (2, 0) gets the
            // full weight 256, (2, 1) gets 3 - 2.236 = 0.764 and so 195, and (2, 2) gets 43.
            const float reach = std::min(1.0f, static_cast<float>(radius + 1 - std::hypot(dx, dy)));
            // A negative weight would wrap around in the 8-bit result.
            if (reach <= 0) continue;
            const int weight = static_cast<int>(reach * 256);
            for (int y = 0; y < glyph.height; ++y) {
                const std::uint8_t* from = &glyph.coverage[y * glyph.width];
                std::uint8_t* to = &grown.coverage[(y + radius + dy) * grown.width + radius + dx];
                for (int x = 0; x < glyph.width; ++x) to[x] = std::max<std::uint8_t>(to[x], from[x] * weight >> 8);
            }
        }
    }
    return grown;
}

/// Cuts the inked part out of a rendered line whose pen started at (`penX`, `baseline`).
GlyphBitmap Crop(const SDL_Surface& surface, int penX, int baseline) {
    const auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
    };
    int left = surface.w, right = -1, top = surface.h, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // Nothing is inked, as for a space: the default glyph has no size.
    if (right < 0) return {};
    GlyphBitmap glyph{right - left + 1, bottom - top + 1, left - penX, baseline - top, {}};
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) glyph.coverage.push_back(alphaAt(x, y));
    }
    return glyph;
}

}  // namespace

struct FontFace::Instance {
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font{nullptr, TTF_CloseFont};
};

// Map nodes stay in place as others are added, so the reference remains valid for callers that
// keep it, as Font does.
FontFace& FontFace::Get(const std::string& fileName) {
    static std::map<std::string, FontFace> faces;
    if (const auto found = faces.find(fileName); found != faces.end()) return found->second;
    return faces.try_emplace(fileName, FindFontFile(fileName)).first->second;
}

FontFace::FontFace(std::string path) : path(std::move(path)) {
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("No font support: ") + TTF_GetError());
    int top = 0;
    // An 'H' that is 717 pixels tall at this size gives a cap height of 0.7.
    TTF_GlyphMetrics32(At(kMeasuringSize).font.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
    capHeight = static_cast<float>(top) / kMeasuringSize;
}

// Defined where Instance is complete, which the unique pointers need in order to delete it.
FontFace::~FontFace() = default;

FontFace::Instance& FontFace::At(int pixelSize) {
    auto& instance = instances[pixelSize];
    if (!instance) {
        TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
        if (!font) throw std::runtime_error("Cannot read the font " + path + ": " + TTF_GetError());
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        instance = std::make_unique<Instance>();
        instance->font.reset(font);
    }
    return *instance;
}

const FontFace::Metrics& FontFace::MetricsOf(char32_t character) {
    const auto [entry, added] = metrics.try_emplace(character);
    if (added) {
        TTF_Font* font = At(kMeasuringSize).font.get();
        int advance = 0;
        TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = {TTF_GlyphIsProvided32(font, character) != 0, static_cast<float>(advance) / kMeasuringSize};
    }
    return entry->second;
}

float FontFace::Kerning(char32_t left, char32_t right) {
    // The left character fills the upper 32 bits, so that "AV" and "VA" are kept apart.
    const auto [entry, added] = kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (added) {
        const int pixels = TTF_GetFontKerningSizeGlyphs32(At(kMeasuringSize).font.get(), left, right);
        entry->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return entry->second;
}

GlyphBitmap FontFace::Rasterise(char32_t character, int pixelSize, int outline) {
    TTF_Font* font = At(pixelSize).font.get();
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};

    // The library moves the pen inwards for a glyph that overhangs the line's left or top edge.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // Undoes that shift: with a left bearing of -3 the pen starts at x 3, so ink in column 0 gets
    // a left of -3.
    GlyphBitmap glyph = Crop(*surface, std::max(0, -left), std::max(TTF_FontAscent(font), top));
    // A blank glyph stays empty instead of growing into a clear bitmap.
    return outline > 0 && glyph.width > 0 ? Dilate(glyph, outline) : glyph;
}

}  // namespace hb
