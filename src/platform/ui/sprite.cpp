/*
 * Loads SVG documents once by path and draws them into the shared atlas at the size asked for.
 * Load keeps the source text as well as the declared size, because Region rasterises from that
 * text again for other sizes.
 */
#include "platform/ui/sprite.h"

#include <map>

#include "platform/io/content.h"
#include "platform/ui/paint/atlas.h"

namespace hb {
namespace {

constexpr std::string_view kExtension = ".svg";
constexpr float kOversampling = 1.2f;
constexpr float kSmallestRaster = 16;
constexpr float kLargestRaster = 1400;

}  // namespace

Sprite::Sprite(std::string path, std::string document, Vec2 size)
    : path(std::move(path)), document(std::move(document)), size(size) {}

const Sprite* Sprite::Load(std::string_view path) {
    // Map nodes stay where they are as others are added, so the returned pointers hold, and Region
    // can use `this` as its atlas key. Failures are not stored: a missing picture is looked for
    // again on the next call.
    static std::map<std::string, Sprite, std::less<>> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return &found->second;
    if (!Content::Exists(path, kExtension)) return nullptr;
    std::string document = Content::Read(path, kExtension);
    const std::optional<Bitmap> bitmap = Bitmap::RasteriseSvg(document);
    if (!bitmap) return nullptr;
    Sprite sprite(std::string(path), std::move(document), Vec2(bitmap->width, bitmap->height));
    return &loaded.emplace(path, std::move(sprite)).first->second;
}

TextureRegion Sprite::Region(float pixels) const {
    // Drawn a little larger than shown: 100 pixels ask for 120 before rounding up, while 5 are
    // raised to 16 and 2000 cut to 1400.
    const float side = Atlas::RoundUpSize(std::clamp(pixels * kOversampling, kSmallestRaster, kLargestRaster));
    const int whole = static_cast<int>(side);
    const auto rasterise = [&] {
        // A document that fails at this size gives a one-pixel bitmap instead of an error.
        return Atlas::Picture{Bitmap::RasteriseSvg(document, whole, whole).value_or(Bitmap(1, 1))};
    };
    return Atlas::Shared().Get({this, {whole}}, rasterise).region;
}

void FromJson(const Json& json, const Sprite*& sprite, ReadContext& /*context*/) {
    sprite = nullptr;
    if (json.IsNull() || json.AsString().empty()) return;
    sprite = Sprite::Load(json.AsString());
    // Only a path that was given and cannot be loaded is an error.
    if (!sprite) throw JsonError("there is no readable picture \"" + json.AsString() + "\"");
}

}  // namespace hb
