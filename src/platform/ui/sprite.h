#pragma once

#include <string>
#include <string_view>

#include "platform/ui/area.h"

namespace hb {

struct TextureRegion;

/// An SVG picture for images. It is rasterised into the atlas at the size it shows at, so it is sharp at any size.
/// Sprites are kept for the whole run, so a pointer to one may be stored.
class Sprite {
public:
    /// The picture `content/<path>.svg`; null when there is none or it cannot be read.
    static const Sprite* Load(std::string_view path);

    const std::string& Path() const { return path; }
    /// The size the document declares.
    Vec2 Size() const { return size; }
    /// The picture, with about `pixels` along its longer side.
    TextureRegion Region(float pixels) const;

private:
    Sprite(std::string path, std::string document, Vec2 size);

    std::string path;
    std::string document;
    Vec2 size;
};

/// Reads a resource path; null or an empty text gives no sprite.
void FromJson(const Json& json, const Sprite*& sprite, ReadContext& context);

}  // namespace hb
