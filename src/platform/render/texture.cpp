#include "platform/render/texture.h"

#include <GLES3/gl3.h>

#include <map>

#include "platform/io/content.h"
#include "platform/render/gl/framebuffer.h"

namespace hb {
namespace {

constexpr std::string_view kExtension = ".svg";

Pixel Premultiply(Pixel pixel) {
    const auto scaled = [&](int channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

Texture::Texture(const Bitmap& bitmap, TextureOptions options)
    : width(bitmap.width), height(bitmap.height), options(options), image(width, height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs at least one pixel");
    Update(0, 0, bitmap);
}

TexturePtr Texture::Load(const std::string& path) {
    static std::map<std::string, TexturePtr> cache;
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    if (!Content::Exists(path, kExtension)) return nullptr;
    const std::optional<Bitmap> bitmap = Bitmap::RasteriseSvg(Content::Read(path, kExtension));
    if (!bitmap) throw ContentError(path + ".svg is not a readable picture");
    return cache[path] = std::make_shared<Texture>(*bitmap, TextureOptions{.repeat = true, .mipmaps = true});
}

void Texture::Update(int x, int y, const Bitmap& region) {
    if (x < 0 || y < 0 || x + region.width > image.width || y + region.height > image.height) {
        throw std::out_of_range("The region does not lie inside the texture");
    }
    for (int row = 0; row < region.height; ++row) {
        for (int column = 0; column < region.width; ++column) {
            image.At(x + column, y + row) = Premultiply(region.At(column, row));
        }
    }
    firstStaleRow = firstStaleRow < endStaleRow ? std::min(firstStaleRow, y) : y;
    endStaleRow = std::max(endStaleRow, y + region.height);
}

void Texture::Bind() {
    const bool isNew = !storage;
    if (isNew) storage = DeviceObject(DeviceObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, storage.Id());
    if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        gl::SetSampling(options.repeat, options.mipmaps);
    } else if (firstStaleRow < endStaleRow) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow, width, endStaleRow - firstStaleRow, GL_RGBA,
                        GL_UNSIGNED_BYTE, &image.At(0, firstStaleRow));
    } else {
        return;
    }
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    firstStaleRow = endStaleRow = 0;
}

void FromJson(const Json& json, TexturePtr& texture, ReadContext& /*context*/) {
    texture = json.IsNull() ? nullptr : Texture::Load(json.AsString());
    if (!texture && !json.IsNull()) throw JsonError("there is no picture " + json.AsString());
}

}  // namespace hb
