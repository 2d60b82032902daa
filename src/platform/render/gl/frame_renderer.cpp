#include "platform/render/gl/frame_renderer.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/application.h"
#include "platform/render/camera.h"
#include "platform/render/camera_filter.h"
#include "platform/render/quality.h"
#include "platform/render/screen.h"

namespace hb::gl {
namespace {

/// Enough for the screen and the three sizes of portrait.
constexpr size_t kMultisampledBuffers = 4;
/// A multisampled buffer holds several times the memory of its picture, so one that has not been drawn into for this
/// many frames, such as that of a picture taken once, is let go.
constexpr std::uint64_t kIdleMultisampledFrames = 90;
/// Multisampling costs a software renderer half a frame again, which it has to spare only at this rate.
constexpr int kRelaxedFrameRate = 30;
/// Shader time wraps, as a float grows too coarse for fast effects within hours.
constexpr double kTimePeriod = 1000;

template <class Filter>
float StrengthOf(const Camera& camera) {
    const Ref<Filter> filter = camera.object->GetComponent<Filter>();
    return filter && filter->IsEnabled() ? Clamp01(filter->strength) : 0;
}

Vec4 FilterStrengths(const Camera& camera) {
    return {StrengthOf<GrayScaleFilter>(camera), StrengthOf<EarthQuakeFilter>(camera), StrengthOf<ArcadeFilter>(camera),
            StrengthOf<HexagonFilter>(camera)};
}

Region WholeScreen() { return {0, 0, Screen::Size().x, Screen::Size().y}; }

}  // namespace

FrameRenderer::FrameRenderer() {
    const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    softwareDevice = device.starts_with("llvmpipe") || device.starts_with("softpipe");
    current = this;
}

FrameRenderer::~FrameRenderer() { current = nullptr; }

void FrameRenderer::DrawFrame(bool toScreen) {
    ++frames;
    if (!multisampled.empty() && frames - multisampled.back().lastUsed > kIdleMultisampledFrames) {
        multisampled.pop_back();
        // It is large, and the system gets its memory back only when asked.
        Application::ReclaimFreedMemory();
    }
    painter.stats = {};
    painter.time = static_cast<float>(std::fmod(Time::PreciseNow(), kTimePeriod));
    std::vector<Ref<Camera>> onScreen;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->targetTexture) {
            DrawIntoTexture(*camera);
        } else {
            onScreen.push_back(camera);
        }
    }
    if (toScreen) DrawScreen(onScreen);
}

void FrameRenderer::DrawIntoTexture(Camera& camera) {
    const Framebuffer& texture = camera.targetTexture->Storage();
    // These pictures are stills, so they are always worth smoothing, unless the camera adds to an earlier one.
    const bool smooth = camera.clearsColor && camera.viewport == Region{0, 0, 1, 1};
    const Framebuffer& canvas = smooth ? MultisampledBuffer(texture.Size()) : texture;
    cameraPass.Draw(camera, {.framebuffer = canvas.Id(), .size = Vec2(texture.Size()), .flipped = true, .fine = true});
    if (smooth) canvas.ResolveInto(texture);
}

bool FrameRenderer::SmoothsEdges() const {
    const int rate = Quality::TargetFrameRate();
    return Quality::Level() == Quality::kHighest && (!softwareDevice || (rate > 0 && rate <= kRelaxedFrameRate));
}

void FrameRenderer::DrawScreen(std::span<const Ref<Camera>> cameras) {
    // Cameras up to the last one with a filter go through the off-screen picture; with no filter, either all of them
    // do (to be scaled or smoothed) or none.
    Vec4 strengths;
    size_t indirect = SmoothsEdges() || Quality::RenderScale() != 1 ? cameras.size() : 0;
    for (size_t i = 0; i < cameras.size(); ++i) {
        const Vec4 own = FilterStrengths(*cameras[i]);
        if (own != Vec4()) indirect = i + 1;
        strengths = glm::max(strengths, own);
    }

    if (indirect > 0) {
        const glm::ivec2 size(glm::max(glm::round(Screen::Size() * Quality::RenderScale()), 1.0f));
        if (!picture || picture->Size() != size) picture.emplace(size, Framebuffer::Format::Color);
        const Framebuffer& canvas = SmoothsEdges() ? MultisampledBuffer(size) : *picture;
        DrawCameras(cameras.first(indirect),
                    {.framebuffer = canvas.Id(),
                     .size = Screen::Size(),
                     .scale = Vec2(size) / Screen::Size(),
                     .fine = SmoothsEdges()},
                    true);
        if (SmoothsEdges()) canvas.ResolveInto(*picture);
        painter.DrawFiltered(*picture, strengths);
    }
    const Target window{.size = Screen::Size()};
    DrawCameras(cameras.subspan(indirect), window, indirect == 0);

    overlay.Clear();
    Rendering::DrawingOverlay.Raise(overlay);
    if (overlay.Runs().empty()) return;
    Mat4 flatten = glm::ortho(0.0f, window.size.x, 0.0f, window.size.y);
    flatten[2].z = 0;
    painter.Begin({.target = window, .viewport = WholeScreen(), .viewProjection = flatten}, nullptr);
    painter.DrawTriangles(overlay, false);
}

void FrameRenderer::DrawCameras(std::span<const Ref<Camera>> cameras, const Target& target, bool clearFirst) {
    const bool covered = !cameras.empty() && cameras[0]->clearsColor && cameras[0]->PixelRect() == WholeScreen();
    if (clearFirst && !covered) painter.Begin({.target = target, .viewport = WholeScreen()}, &kBlack);
    for (const Ref<Camera>& camera : cameras) cameraPass.Draw(*camera, target);
}

const Framebuffer& FrameRenderer::MultisampledBuffer(glm::ivec2 size) {
    const auto found =
        std::ranges::find_if(multisampled, [&](const Multisampled& entry) { return entry.buffer.Size() == size; });
    if (found != multisampled.end()) {
        multisampled.splice(multisampled.begin(), multisampled, found);
    } else {
        if (multisampled.size() == kMultisampledBuffers) multisampled.pop_back();
        multisampled.emplace_front(Framebuffer(size, Framebuffer::Format::Multisampled));
    }
    multisampled.front().lastUsed = frames;
    return multisampled.front().buffer;
}

Bitmap FrameRenderer::ReadScreen() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    Bitmap screen = ReadBoundPixels({Screen::Width(), Screen::Height()});
    for (int y = 0; y < screen.height / 2; ++y) {
        std::swap_ranges(&screen.At(0, y), &screen.At(0, y) + screen.width, &screen.At(0, screen.height - 1 - y));
    }
    for (Pixel& pixel : screen.pixels) pixel.a = 255;
    return screen;
}

}  // namespace hb::gl
