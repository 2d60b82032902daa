#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
/// Nothing reaches the device until the texture is first drawn, so textures also work without a window. Its pixels are
/// held in memory only until they have reached the device; should that window close, a texture made with `remake`
/// draws the pixels again, and any other comes back transparent and `Lost`.
class Texture {
public:
    using Remake = std::function<Bitmap()>;

    explicit Texture(const Bitmap& bitmap, TextureOptions options = {}, Remake remake = nullptr);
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

    /// Its pixels went with a window that has closed, and cannot be made again.
    bool Lost() const;

protected:
    Texture(int width, int height) : width(width), height(height) {}

private:
    /// A region that is yet to be uploaded, premultiplied.
    struct Patch {
        int x = 0;
        int y = 0;
        Bitmap pixels;
    };

    /// Gets the whole picture back in memory, to change it there.
    void Restore();

    int width;
    int height;
    TextureOptions options;
    Remake remake;
    /// Premultiplied; empty once it has reached the device, or until it is needed where it can be made again.
    Bitmap image;
    /// The rows from `firstStaleRow` up to `endStaleRow` of `image` have not been uploaded yet.
    int firstStaleRow = 0;
    int endStaleRow = 0;
    /// Changes since the image reached the device.
    std::vector<Patch> patches;
    DeviceObject storage;
    /// Its pixels have been let go: they are on the device, or can be made again.
    bool dropped = false;
};

using TexturePtr = std::shared_ptr<Texture>;

/// Reads a picture's resource path.
void FromJson(const Json& json, TexturePtr& texture, ReadContext& context);

}  // namespace hb
