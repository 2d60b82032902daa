/*
 * Creates the off-screen surfaces that cameras draw into and gets finished pixels out of them. The
 * constructor binds its new framebuffer first, because the attach helpers hang their storage on
 * whatever is bound to GL_FRAMEBUFFER, then checks the result and clears its colour. A
 * multisampled surface has no texture, so its picture reaches a sampled one through a resolve.
 * Everything here changes the context's bindings and leaves them changed, so later code has to
 * bind what it needs.
 */
#include "platform/render/gl/framebuffer.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

namespace hb::gl {
namespace {

/// Every OpenGL ES 3 device offers four.
constexpr int kSamples = 4;

// Zero samples asks for ordinary storage, which lets both colour formats share this helper for
// their depth.
DeviceObject AttachBuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    DeviceObject buffer(DeviceObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    return buffer;
}

DeviceObject AttachTexture(GLenum attachment, GLenum format, glm::ivec2 size) {
    DeviceObject texture(DeviceObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    SetSampling(false, false);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Id(), 0);
    return texture;
}

}  // namespace

void SetSampling(bool repeat, bool mipmaps) {
    // Blending two mip levels would double the cost of each pixel on a software renderer.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

Bitmap ReadBoundPixels(glm::ivec2 size) {
    Bitmap bitmap(size.x, size.y);
    // Four-byte pixels meet the default row alignment, so rows arrive without padding. A
    // multisampled framebuffer cannot be read this way and must be resolved first.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

Framebuffer::Framebuffer(glm::ivec2 size, Format format) : size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, Id());
    switch (format) {
        case Format::Color:
            texture = AttachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
            depthBuffer = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, 0);
            break;
        case Format::Multisampled:
            colorBuffer = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, kSamples);
            depthBuffer = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, kSamples);
            break;
        case Format::Shadow:
            texture = AttachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, size);
            // The texture is still bound from AttachTexture. Comparing is also what permits linear
            // filtering on a depth texture in OpenGL ES 3.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
            break;
    }
    // A width or height of zero ends here too, as an attachment without area is incomplete.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics device cannot draw into {}x{} pixels", size.x, size.y));
    }
    // New storage has undefined contents, and a scissor left on would confine the clear to a part
    // of it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Framebuffer::BindTexture() const { glBindTexture(GL_TEXTURE_2D, texture.Id()); }

void Framebuffer::ResolveInto(const Framebuffer& target) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.Id());
    // Resolving needs equal rectangles and equal colour formats on both sides, so `target` must
    // have this size. Depth is not carried over.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace hb::gl
