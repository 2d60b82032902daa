/*
 * Keeps a picture in memory, on the graphics device, or in neither place while it can be made
 * again. Loading prepares it, Update changes it wherever it is, and Bind moves it to the device
 * and frees the memory. An empty `image` together with `storage` tells which state holds, so
 * Update, Bind and Lost test both.
 */
#include "platform/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <map>

#include "platform/io/content.h"
#include "platform/render/gl/framebuffer.h"

namespace hb {
namespace {

constexpr std::string_view kExtension = ".svg";

// Scales the colour by alpha, and the added 127 rounds to the nearest value: channel 200 at alpha
// 128 gives (25600 + 127) / 255 = 100. Alpha 0 gives 0 in each channel.
Pixel Premultiply(Pixel pixel) {
    const auto scaled = [&](int channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

Bitmap Premultiplied(const Bitmap& bitmap) {
    Bitmap result(bitmap.width, bitmap.height);
    std::ranges::transform(bitmap.pixels, result.pixels.begin(), Premultiply);
    return result;
}

}  // namespace

Texture::Texture(const Bitmap& bitmap, TextureOptions options, Remake remake)
    : width(bitmap.width), height(bitmap.height), options(options), remake(std::move(remake)) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs at least one pixel");
    image = Premultiplied(bitmap);
    endStaleRow = height;
}

TexturePtr Texture::Load(const std::string& path) {
    static std::map<std::string, TexturePtr> cache;
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    if (!Content::Exists(path, kExtension)) return nullptr;
    // Drawn once here to learn the size, and so that an unreadable picture fails at load instead
    // of when it is first shown.
    const std::optional<Bitmap> bitmap = Bitmap::RasteriseSvg(Content::Read(path, kExtension));
    if (!bitmap) throw ContentError(path + ".svg is not a readable picture");
    const auto again = [path] { return Bitmap::RasteriseSvg(Content::Read(path, kExtension)).value(); };
    auto texture = std::make_shared<Texture>(*bitmap, TextureOptions{.repeat = true, .mipmaps = true}, again);
    // Many pictures are loaded with their page and never shown, so they are drawn again when first shown.
    texture->image = Bitmap();
    texture->dropped = true;
    return cache[path] = std::move(texture);
}

void Texture::Update(int x, int y, const Bitmap& region) {
    if (x < 0 || y < 0 || x + region.width > width || y + region.height > height) {
        throw std::out_of_range("The region does not lie inside the texture");
    }
    // With the pixels neither in memory nor on the device, the whole picture is brought back
    // first, so that the region lands on it.
    if (image.pixels.empty() && !storage) Restore();
    if (image.pixels.empty()) {
        patches.push_back({x, y, Premultiplied(region)});
        return;
    }
    for (int row = 0; row < region.height; ++row) {
        for (int column = 0; column < region.width; ++column) {
            image.At(x + column, y + row) = Premultiply(region.At(column, row));
        }
    }
    firstStaleRow = firstStaleRow < endStaleRow ? std::min(firstStaleRow, y) : y;
    endStaleRow = std::max(endStaleRow, y + region.height);
}

void Texture::Restore() {
    image = remake && dropped ? Premultiplied(remake()) : Bitmap(width, height);
    // A remade picture of another size would not fit the fixed width and height that uploads and
    // region checks use, so a blank one takes its place.
    if (image.width != width || image.height != height) image = Bitmap(width, height);
    firstStaleRow = 0;
    endStaleRow = height;
    patches.clear();
}

// Turns false again after a successful Bind or Update, since both put a blank picture in place of
// the lost one.
bool Texture::Lost() const { return dropped && !remake && image.pixels.empty() && !storage; }

void Texture::Bind() {
    const bool isNew = !storage;
    if (isNew) {
        if (image.pixels.empty()) Restore();
        storage = DeviceObject(DeviceObject::Kind::Texture);
    }
    glBindTexture(GL_TEXTURE_2D, storage.Id());
    if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        gl::SetSampling(options.repeat, options.mipmaps);
    } else if (firstStaleRow < endStaleRow) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow, width, endStaleRow - firstStaleRow, GL_RGBA,
                        GL_UNSIGNED_BYTE, &image.At(0, firstStaleRow));
    } else if (!patches.empty()) {
        // Uploaded in the order of the updates, so that the later of two overlapping regions wins.
        for (const Patch& patch : patches) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.pixels.width, patch.pixels.height, GL_RGBA,
                            GL_UNSIGNED_BYTE, patch.pixels.pixels.data());
        }
    } else {
        return;
    }
    // The uploads write only the full-size level, so the smaller levels are rebuilt from it. An
    // unchanged texture has already returned above.
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    firstStaleRow = endStaleRow = 0;
    patches.clear();
    // The device has the pixels now.
    image = Bitmap();
    dropped = true;
}

// A JSON null clears the texture, while a path that leads to no picture is an error.
void FromJson(const Json& json, TexturePtr& texture, ReadContext& /*context*/) {
    texture = json.IsNull() ? nullptr : Texture::Load(json.AsString());
    if (!texture && !json.IsNull()) throw JsonError("there is no picture " + json.AsString());
}

}  // namespace hb
