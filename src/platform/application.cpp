#include "platform/application.h"

#include <chrono>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/audio/audio.h"
#include "platform/audio/audio_device.h"
#include "platform/input/input.h"
#include "platform/install.h"
#include "platform/io/local_files.h"
#include "platform/io/log.h"
#include "platform/render/gl/frame_renderer.h"
#include "platform/render/gl/window.h"
#include "platform/render/quality.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scenes.h"
#include "platform/ui/paint/atlas.h"

namespace hb {
namespace {

/// While minimised, frames only keep the timers and connections going.
constexpr int kMinimisedFrameRate = 20;
/// Loading a scene, and then drawing it for the first time, which compiles its shaders, free much memory in the middle
/// of the heap, where the system would not get it back. It is handed back after the load and once this many frames
/// have been drawn.
constexpr int kSettlingFrames = 60;

}  // namespace

struct Application::State {
    explicit State(const ApplicationOptions& options)
        : window(options.title, options.width, options.height, options.offscreen) {}

    gl::Window window;
    gl::FrameRenderer renderer;
    bool drawing = true;
    int scenesLoaded = 0;
    int framesSinceLoad = 0;
};

namespace {

constexpr int kLargeBlockBytes = 1 << 20;

}  // namespace

Application::Application(const ApplicationOptions& options) : state(std::make_unique<State>(options)) {
#if defined(__GLIBC__)
    // Large blocks, such as the pictures of portraits that come and go with the lounge, are mapped apart and handed
    // back when freed, rather than left as holes in the heap that later blocks of other sizes cannot fill.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
    InputFeed::Reset();
    InstallPlatform();
    if (!options.offscreen) {
        Audio::OpenSpeakers();
    } else if (options.loopbackSound) {
        Audio::OpenLoopback();
    }
}

Application::~Application() {
    FrameLoop::Shutdown();
    Audio::SetDevice(nullptr);
}

void Application::Run() {
    using Steady = std::chrono::steady_clock;
    Steady::time_point due = Steady::now();
    while (!FrameLoop::IsQuitting()) {
        Step();
        const int rate = state->window.IsMinimised() ? kMinimisedFrameRate : Quality::TargetFrameRate();
        if (rate == 0) continue;
        // A late frame starts the schedule afresh, rather than hurrying the frames after it.
        due = std::max(due + Steady::duration(std::chrono::seconds(1)) / rate, Steady::now());
        std::this_thread::sleep_until(due);
    }
}

void Application::Step() {
    gl::Window& window = state->window;
    const bool wasMinimised = window.IsMinimised();
    window.PollEvents();
    if (window.CloseRequested()) FrameLoop::Quit();
    if (window.IsMinimised() != wasMinimised) FrameLoop::SetPaused(window.IsMinimised());

    InputFeed::BeginFrame();
    FrameLoop::Step();

    const bool toScreen = state->drawing && !window.IsMinimised();
    RunGuarded("drawing", [&] { state->renderer.DrawFrame(toScreen); });
    if (toScreen) window.Present();

    if (std::exchange(state->scenesLoaded, Scenes::LoadCount()) != Scenes::LoadCount()) state->framesSinceLoad = 0;
    ++state->framesSinceLoad;
    // The interface's pictures of the scene before are drawn again as they are needed, into as little as they fit.
    if (state->framesSinceLoad == 1) Atlas::Shared().Shrink();
    if (state->framesSinceLoad == 1 || state->framesSinceLoad == kSettlingFrames) ReclaimFreedMemory();
}

void Application::SetDrawing(bool on) { state->drawing = on; }

Bitmap Application::Screenshot() {
    state->renderer.DrawFrame(true);
    return state->renderer.ReadScreen();
}

Bitmap Application::SaveScreenshot(const std::filesystem::path& file) {
    Bitmap picture = Screenshot();
    if (!LocalFiles::Write(file, picture.EncodePng())) throw std::runtime_error("Cannot write " + file.string());
    return picture;
}

void Application::SetTextInput(bool on) { gl::Window::SetTextInput(on); }

void Application::ReclaimFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace hb
