#pragma once

#include <glm/vec2.hpp>

#include "platform/render/bitmap.h"
#include "platform/render/device_object.h"

namespace hb::gl {

/// Sets the filtering and wrapping of the bound texture.
void SetSampling(bool repeat, bool mipmaps);

/// The pixels of the framebuffer that is bound for reading, in the device's row order.
Bitmap ReadBoundPixels(glm::ivec2 size);

/// Something to draw into, other than the window.
class Framebuffer {
public:
    enum class Format {
        /// A colour texture with a depth buffer.
        Color,
        /// Cannot be sampled: resolve it into a `Color` one.
        Multisampled,
        /// A depth texture for comparing samplers.
        Shadow,
    };

    Framebuffer(glm::ivec2 size, Format format);

    /// False once the window has closed.
    bool IsValid() const { return static_cast<bool>(framebuffer); }
    glm::ivec2 Size() const { return size; }
    unsigned Id() const { return framebuffer.Id(); }
    void BindTexture() const;
    void ResolveInto(const Framebuffer& target) const;

private:
    glm::ivec2 size;
    DeviceObject framebuffer{DeviceObject::Kind::Framebuffer};
    DeviceObject texture;
    DeviceObject colorBuffer;
    DeviceObject depthBuffer;
};

}  // namespace hb::gl
