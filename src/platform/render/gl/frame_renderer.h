#pragma once

#include <cstdint>
#include <list>

#include "platform/render/gl/camera_pass.h"

namespace hb::gl {

/// Draws whole frames. It exists while a window is open.
class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    static FrameRenderer* Current() { return current; }

    /// Draws the cameras that have a target texture, and with `toScreen` the other cameras and the overlay too.
    void DrawFrame(bool toScreen);
    void DrawIntoTexture(Camera& camera);
    /// What the last `DrawFrame` left in the window.
    Bitmap ReadScreen() const;
    RenderStats Stats() const { return painter.stats; }

private:
    void DrawScreen(std::span<const Ref<Camera>> cameras);
    void DrawCameras(std::span<const Ref<Camera>> cameras, const Target& target, bool clearFirst);
    bool SmoothsEdges() const;
    /// A multisampled buffer to draw in and resolve from, shared by all targets of its size.
    const Framebuffer& MultisampledBuffer(glm::ivec2 size);

    static inline FrameRenderer* current = nullptr;

    Painter painter;
    CameraPass cameraPass{painter};
    DrawList overlay;
    std::optional<Framebuffer> picture;
    struct Multisampled {
        Framebuffer buffer;
        std::uint64_t lastUsed = 0;
    };
    /// Most recently used first.
    std::list<Multisampled> multisampled;
    std::uint64_t frames = 0;
    bool softwareDevice = false;
};

}  // namespace hb::gl
