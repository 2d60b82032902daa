#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace hb {

/// The coverage of one rasterised glyph, rows from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen on the baseline to the bitmap's top left corner, in pixels, y up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// One installed font file. Measures are in ems and unhinted, so a text wraps the same way on every screen.
class FontFace {
public:
    /// The face with this file name from the system's font folders. Throws when it is not installed.
    static FontFace& Get(const std::string& fileName);

    explicit FontFace(std::string path);
    ~FontFace();

    bool Has(char32_t character) { return MetricsOf(character).present; }
    float Advance(char32_t character) { return MetricsOf(character).advance; }
    float Kerning(char32_t left, char32_t right);
    float CapHeight() const { return capHeight; }

    /// The glyph at `pixelSize` pixels to the em, grown by `outline` pixels on every side.
    GlyphBitmap Rasterise(char32_t character, int pixelSize, int outline);

private:
    struct Instance;
    struct Metrics {
        bool present = false;
        float advance = 0;
    };

    Instance& At(int pixelSize);
    const Metrics& MetricsOf(char32_t character);

    std::string path;
    float capHeight = 0;
    std::map<int, std::unique_ptr<Instance>> instances;
    std::unordered_map<char32_t, Metrics> metrics;
    std::unordered_map<std::uint64_t, float> kernings;
};

}  // namespace hb
