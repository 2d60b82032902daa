/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into calls on
 * `InputFeed` and `Screen` and into two flags. The constructor runs `Open`, and `PollEvents` then
 * drains the queue through `Handle`. Mouse and finger positions reach `InputFeed` in drawable
 * pixels counted from the bottom left, so they depend on the size that `Measure` last gave to
 * `Screen`. `offscreen` starts as the caller's wish, is replaced by what SDL's driver turned out
 * to be, and then decides whether `Present` swaps buffers or only waits.
 */
#include "platform/render/gl/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/input/input.h"
#include "platform/render/device_object.h"
#include "platform/render/screen.h"

namespace hb::gl {
namespace {

/// The mouse is pointer 0, so fingers count from here.
constexpr long kFirstFinger = 1;

// SDL keeps only its latest error, so call this straight after the call that failed, before
// another one replaces the text.
[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

// Keys outside this list give nothing and are dropped by `Handle`; typed characters arrive
// separately, as `SDL_TEXTINPUT`.
std::optional<Key> Translate(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_TAB: return Key::Tab;
        default: return std::nullopt;
    }
}

// SDL counts window units from the top left. With an 800 by 600 window on a 1600 by 1200 drawable,
// (400, 0) becomes (400, 599) and then (800, 1198). The sizes start at 1 so that the division
// stays defined if SDL does not fill them in.
Vec2 MousePosition(SDL_Window* window, int x, int y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    return Vec2(x, height - 1 - y) * Screen::Size() / Vec2(width, height);
}

// Finger positions are already shares of the window, from 0 to 1, so they need flipping and
// scaling but no window size. Finger 0 becomes pointer 1, which keeps it apart from the mouse.
void FeedFinger(const SDL_TouchFingerEvent& finger) {
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * Screen::Size();
    const long pointer = kFirstFinger + static_cast<long>(finger.fingerId);
    if (finger.type == SDL_FINGERDOWN) InputFeed::Press(position, pointer);
    if (finger.type == SDL_FINGERMOTION) InputFeed::Move(position, pointer);
    if (finger.type == SDL_FINGERUP) InputFeed::Release(position, pointer);
}

}  // namespace

Window::Window(const std::string& title, int width, int height, bool offscreen) : offscreen(offscreen) {
    try {
        Open(title, width, height);
    } catch (...) {
        // A constructor that throws gets no destructor call, so whatever `Open` had already made
        // is released here.
        Close();
        throw;
    }
}

Window::~Window() { Close(); }

void Window::Open(const std::string& title, int width, int height) {
    // The driver is chosen during initialisation, so this hint comes first. Override priority lets
    // it win over an `SDL_VIDEODRIVER` set in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise a touch would arrive a second time, as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open a window");

    // With no display SDL falls back to drawing nowhere, which must not pass for a running game.
    const bool hidden = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    // The hint also reads the environment, so it is empty only when neither the caller nor the
    // player asked for this driver and SDL fell back to it by itself.
    if (hidden && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error(
            "No display was found. Start the game from a desktop, or set SDL_VIDEODRIVER=offscreen to run it unseen");
    }
    offscreen = hidden;

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) context = SDL_GL_CreateContext(window);
    // A window that could not be made leaves `context` null as well, so this one check covers both
    // failures.
    if (!context) Fail("The game needs OpenGL ES 3.0, which the graphics driver does not offer");
    SDL_GL_SetSwapInterval(offscreen ? 0 : 1);
    // SDL 2 starts with text input on where there is no on-screen keyboard; it stays off until
    // `SetTextInput` asks for it.
    SDL_StopTextInput();
    DeviceObject::DeviceOpened();
    Measure();

    float dpi = 0;
    if (!offscreen && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) == 0 && dpi > 0) {
        Screen::SetDpi(dpi);
    }
}

// Also runs after an `Open` that failed halfway, hence the null checks. Device objects are told
// first, while the context still exists, and the context goes before its window.
void Window::Close() {
    DeviceObject::DeviceClosed();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::Measure() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    // A size of zero is ignored, so `Screen` keeps its last usable one.
    if (width > 0 && height > 0) Screen::SetSize(width, height);
}

void Window::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closeRequested = true; break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: Measure(); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised = true;
                    InputFeed::CancelTouches();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: minimised = false; break;
                default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const auto feed = event.type == SDL_MOUSEBUTTONDOWN ? InputFeed::Press : InputFeed::Release;
                // A function pointer carries no default arguments, so the mouse's pointer number
                // is passed outright.
                feed(MousePosition(window, event.button.x, event.button.y), 0);
            }
            break;
        case SDL_MOUSEMOTION: InputFeed::Move(MousePosition(window, event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: InputFeed::Scroll(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // A touchpad reports its fingers too, but they are not places on the screen.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT) FeedFinger(event.tfinger);
            break;
        case SDL_TEXTINPUT: InputFeed::Type(event.text.text); break;
        case SDL_KEYDOWN:
            // A held back key must not close a page and then quit the game as well.
            if (const auto key = Translate(event.key.keysym.sym); key && !(event.key.repeat && key == Key::Back)) {
                InputFeed::PressKey(*key);
            }
            break;
        default: break;
    }
}

void Window::Present() {
    // Nothing paces an unseen window, so wait for the frame here rather than let work pile up.
    if (offscreen) {
        glFinish();
    } else {
        SDL_GL_SwapWindow(window);
    }
}

void Window::SetTextInput(bool on) {
    // Being static, this can be called with no window open, when there is nothing to switch.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace hb::gl
