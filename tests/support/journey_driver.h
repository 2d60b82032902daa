#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/input/input.h"
#include "platform/scene/component.h"

namespace hb {

/// A step that could not be taken. It ends the test; its text lists what was on the screen.
class JourneyFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JourneyOptions {
    int width = 540;
    int height = 960;
    /// How much virtual time a step may wait for.
    float patienceSeconds = 10;
};

/// Plays an `Application` as a person would: through the real input path, by what is on the screen. Time is virtual,
/// and only the frames that are saved are drawn. An error in the log fails the test unless it was expected.
///
/// A text is found in any label that shows it, ignoring tags; labels that read exactly so are preferred. An object is
/// named by the end of its path, such as "Close" or "PageShop/Panel/Close".
class JourneyDriver {
public:
    explicit JourneyDriver(const JourneyOptions& options = {});
    virtual ~JourneyDriver();

    /// Runs before every frame, for whatever must keep pace with the client.
    Event<> beforeFrame;
    /// Ends the name of the screenshot that a failed step saves.
    std::string failureSuffix;

    void Step(int frames = 1);
    void Wait(float seconds);
    /// `what` completes "timed out waiting for ...". Without `seconds`, the journey's patience applies.
    void WaitUntil(const std::string& what, const std::function<bool()>& condition, std::optional<float> seconds = {});
    void WaitForText(const std::string& text, std::optional<float> seconds = {});
    void WaitForTextGone(const std::string& text, std::optional<float> seconds = {});
    Ref<SceneObject> WaitForObject(const std::string& path, std::optional<float> seconds = {});

    /// Whether it is active, not faded out, and on the screen inside its masks. It may lie behind a window.
    bool SeesText(const std::string& text) const;
    bool SeesObject(const std::string& path) const;
    std::vector<std::string> VisibleTexts() const;
    /// The visible labels that had to end in an ellipsis.
    std::vector<std::string> TruncatedTexts() const;

    /// These wait until a finger on the target's middle would reach its control, then tap there.
    void TapText(const std::string& text);
    void Tap(const std::string& path);
    void Tap(Ref<SceneObject> object);
    /// Positions are pixels from the bottom left.
    void TapAt(Vec2 position);
    /// A point of an element's rectangle, by fractions of its size.
    Vec2 PositionOf(const std::string& path, Vec2 fraction = {0.5f, 0.5f});
    /// A point of the screen, by fractions of its size.
    static Vec2 ScreenPoint(float x, float y);

    void Press(Vec2 position);
    void MoveTo(Vec2 position, float seconds = 0.2f);
    void Release();
    /// Lifts the finger while it still moves, as in a swipe.
    void Drag(Vec2 from, Vec2 to, float seconds = 0.2f);
    /// Drags the scroll view that holds an object until the object is in the middle part of the view.
    void ScrollTo(const std::string& path);

    void Type(const std::string& text);
    void PressKey(Key key);

    /// Saves build/screenshots/<name>.png and returns the picture.
    Bitmap Screenshot(const std::string& name);

    /// Errors that contain this text are allowed from now on, and there must be at least one by the end.
    void ExpectError(std::string part);
    /// As above, but there need not be any.
    void AllowError(std::string part);

    Application& App() { return application; }

private:
    struct Expectation {
        std::string part;
        bool met;
    };

    void TapWhenReachable(const std::string& what, const std::function<std::vector<Ref<SceneObject>>()>& candidates);
    void ReportErrors();
    [[noreturn]] void Fail(const std::string& problem);

    JourneyOptions options;
    Application application;
    Vec2 finger{};
    int logSink = 0;
    /// Any thread may log.
    std::mutex errorsMutex;
    std::vector<std::string> errors;
    std::vector<Expectation> expectations;
};

}  // namespace hb
