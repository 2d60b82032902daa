#pragma once

#include <string>

struct SDL_Window;
union SDL_Event;

namespace hb::gl {

/// The window and its OpenGL ES 3 device. It feeds `InputFeed` and keeps `Screen` up to date.
class Window {
public:
    /// Throws, with a message fit for the player, when either cannot be had.
    Window(const std::string& title, int width, int height, bool offscreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void PollEvents();
    void Present();
    bool CloseRequested() const { return closeRequested; }
    bool IsMinimised() const { return minimised; }

    static void SetTextInput(bool on);

private:
    void Open(const std::string& title, int width, int height);
    void Close();
    void Measure();
    void Handle(const SDL_Event& event);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool offscreen;
    bool closeRequested = false;
    bool minimised = false;
};

}  // namespace hb::gl
