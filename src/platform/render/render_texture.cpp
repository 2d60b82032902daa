/*
 * Keeps a picture in a framebuffer that exists only between the first call to Storage and Release.
 * Bind and ReadPixels work without one, falling back to a blank texture and an empty bitmap.
 */
#include "platform/render/render_texture.h"

#include <GLES3/gl3.h>

#include "platform/io/records.h"
#include "platform/render/gl/framebuffer.h"

namespace hb {

RenderTexture::RenderTexture(int width, int height) : Texture(width, height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A render texture needs at least one pixel");
}

// Defined here because the header only declares the framebuffer, and its owner needs the full type
// to delete it.
RenderTexture::~RenderTexture() = default;

bool RenderTexture::HasStorage() const { return framebuffer && framebuffer->IsValid(); }

Bitmap RenderTexture::ReadPixels() {
    if (!HasStorage()) return {Width(), Height()};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer->Id());
    Bitmap bitmap = gl::ReadBoundPixels(framebuffer->Size());
    for (Pixel& pixel : bitmap.pixels) {
        // Additive light has colour without alpha; giving it some keeps it in the picture.
        pixel.a = std::max({pixel.r, pixel.g, pixel.b, pixel.a});
        // Alpha is now at least as large as each colour, so dividing by it stays within 255: 64 at
        // alpha 128 becomes 127. Zero means black, with nothing to divide.
        if (pixel.a == 0) continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<uint8_t>(*channel * 255 / pixel.a);
    }
    return bitmap;
}

void RenderTexture::Release() { framebuffer.reset(); }

void RenderTexture::Bind() {
    static Texture blank(Bitmap(1, 1));
    if (HasStorage()) {
        framebuffer->BindTexture();
    } else {
        blank.Bind();
    }
}

// The reference lasts only until Release or a replacement of the storage.
gl::Framebuffer& RenderTexture::Storage() {
    if (!HasStorage()) {
        framebuffer = std::make_unique<gl::Framebuffer>(glm::ivec2(Width(), Height()), gl::Framebuffer::Format::Color);
    }
    return *framebuffer;
}

void FromJson(const Json& json, RenderTexturePtr& texture, ReadContext& /*context*/) {
    constexpr float kLargestSide = 2048;
    if (json.IsNull()) {
        texture = nullptr;
        return;
    }
    const auto size = ReadJson<Vec2>(json);
    // Checked before the casts, which drop fractions: 256.7 becomes 256.
    if (size != glm::clamp(size, 1.0f, kLargestSide)) throw JsonError("a render texture's sides are 1 to 2048 pixels");
    texture = std::make_shared<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y));
}

}  // namespace hb
