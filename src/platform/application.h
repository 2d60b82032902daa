#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/bitmap.h"

namespace hb {

struct ApplicationOptions {
    std::string title = "Hullbreak";
    int width = 540;
    int height = 960;
    /// Draws without a display, for tests and benchmarks.
    bool offscreen = false;
    /// Offscreen, sound still plays, into memory as the frames go by. On screen it always plays to the speakers.
    bool loopbackSound = false;
};

/// Opens the window, installs every platform system and drives the frames. One exists at a time.
class Application {
public:
    /// Throws, with a message fit for the player, when there is no display or no OpenGL ES 3.
    explicit Application(const ApplicationOptions& options = {});
    /// Destroys every scene object, then closes the window.
    ~Application();

    /// Runs frames in real time, at `Quality::TargetFrameRate`, until the application is asked to quit.
    void Run();
    /// Runs one frame. It does not wait, and under a virtual clock the caller advances the time.
    void Step();

    /// Off: frames skip drawing to the screen. Visibility notices and render textures still work.
    void SetDrawing(bool on);
    /// Draws the present state and returns the screen.
    Bitmap Screenshot();
    /// Saves `Screenshot()` as a PNG file, making its folder when needed, and returns it. Throws when it cannot.
    Bitmap SaveScreenshot(const std::filesystem::path& file);

    /// Shows or hides the on-screen keyboard, where the device has one. Text is typed only while it is on.
    static void SetTextInput(bool on);
    /// Hands memory that has been freed back to the system now, rather than keeping it for later use.
    static void ReclaimFreedMemory();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace hb
