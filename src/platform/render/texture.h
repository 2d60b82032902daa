#pragma once

#include <memory>
#include <string>

#include "platform/render/bitmap.h"
#include "platform/render/device_object.h"

namespace hb {

class Json;
struct ReadContext;

struct TextureOptions {
    bool repeat = false;
    /// For pictures that are drawn much smaller than they are.
    bool mipmaps = false;
};

/// A picture that can be drawn. Texture coordinate (0, 0) is its top left corner, for render textures too.
/// Nothing reaches the device until the texture is first drawn, so textures also work without a window.
class Texture {
public:
    explicit Texture(const Bitmap& bitmap, TextureOptions options = {});
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// The shared, repeating texture of `content/<path>.svg` at the picture's own size; null when there is none.
    static std::shared_ptr<Texture> Load(const std::string& path);

    int Width() const { return width; }
    int Height() const { return height; }

    /// Replaces the region whose top left corner is (x, y). Throws when it does not lie inside the texture.
    void Update(int x, int y, const Bitmap& region);

    /// For the renderer: uploads what is pending and binds the texture to the active unit.
    virtual void Bind();

protected:
    Texture(int width, int height) : width(width), height(height) {}

private:
    int width;
    int height;
    TextureOptions options;
    /// Premultiplied. Kept so that a texture in a cache survives the window.
    Bitmap image;
    /// The rows from `firstStaleRow` up to `endStaleRow` have not been uploaded yet.
    int firstStaleRow = 0;
    int endStaleRow = 0;
    DeviceObject storage;
};

using TexturePtr = std::shared_ptr<Texture>;

/// Reads a picture's resource path.
void FromJson(const Json& json, TexturePtr& texture, ReadContext& context);

}  // namespace hb
