/*
 * Plays the application frame by frame on the virtual clock, finding things by what is shown and
 * acting through the input feed. Every wait and gesture comes down to Step, which advances time,
 * runs the frame and then reports the errors logged so far. A wait that runs out ends in Fail,
 * which saves a picture and throws. Presses, moves and releases share one finger position, so a
 * gesture must press before it moves and release where it last was.
 */
#include "tests/support/journey_driver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/io/build_info.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/scroll_view.h"
#include "tests/support/screen_search.h"

namespace hb {
namespace {

constexpr int kTapFrames = 3;

// Rounds to the nearest frame but never below one, so a wait of 0 seconds still runs a frame.
int FramesIn(float seconds) { return std::max(1, static_cast<int>(std::lround(seconds / kFixedStepSeconds))); }

std::string Quoted(const std::string& text) { return '"' + text + '"'; }

Ref<SceneObject> FirstShown(const std::string& path) {
    for (const Ref<SceneObject>& object : FindByPathEnd(path)) {
        if (IsShown(*object)) return object;
    }
    return nullptr;
}

}  // namespace

JourneyDriver::JourneyDriver(const JourneyOptions& options)
    : options(options),
      application({.width = options.width,
                   .height = options.height,
                   .offscreen = true,
                   .loopbackSound = std::getenv("HULLBREAK_TEST_SOUND") != nullptr}) {
    application.SetDrawing(false);
    // The sink may be called on any thread, so it only stores the error; Step and the destructor
    // report it later.
    logSink = Log::AddSink([this](LogLevel level, std::string_view line) {
        const std::scoped_lock lock(errorsMutex);
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
}

JourneyDriver::~JourneyDriver() {
    // Taking the scenes down is part of the journey, and may log errors too.
    FrameLoop::Shutdown();
    // The sink uses this object, so it is removed before the members go, but only after the
    // shutdown whose errors it should catch.
    Log::RemoveSink(logSink);
    ReportErrors();
    for (const Expectation& expectation : expectations) {
        EXPECT_TRUE(expectation.met) << "No error was logged with " << Quoted(expectation.part);
    }
}

void JourneyDriver::ExpectError(std::string part) { expectations.push_back({std::move(part), false}); }

// Stored as already met, so the check at the end passes even if no such error came.
void JourneyDriver::AllowError(std::string part) { expectations.push_back({std::move(part), true}); }

void JourneyDriver::ReportErrors() {
    const std::scoped_lock lock(errorsMutex);
    // Taking the whole list out means that no error is reported twice.
    for (const std::string& error : std::exchange(errors, {})) {
        bool expected = false;
        for (Expectation& expectation : expectations) {
            // The search goes on after a match, so one error can meet several expectations.
            if (error.find(expectation.part) != std::string::npos) expected = expectation.met = true;
        }
        if (!expected) ADD_FAILURE() << "An error was logged: " << error;
    }
}

// Needs a running test, whose name goes into the file name.
void JourneyDriver::Fail(const std::string& problem) {
    const std::string name =
        fmt::format("failed-{}{}", testing::UnitTest::GetInstance()->current_test_info()->name(), failureSuffix);
    Screenshot(name);
    throw JourneyFailure(
        fmt::format("{}. The screen ({}.png) shows: {}", problem, name, fmt::join(VisibleTexts(), " | ")));
}

void JourneyDriver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Clock::Advance(kFixedStepMilliseconds);
        // Runs after the clock has moved and before the application's frame, so its listeners see
        // the same time as the frame does.
        beforeFrame.RaiseUnguarded();
        application.Step();
        ReportErrors();
    }
}

void JourneyDriver::Wait(float seconds) { Step(FramesIn(seconds)); }

void JourneyDriver::WaitUntil(const std::string& what, const std::function<bool()>& condition,
                              std::optional<float> seconds) {
    // The test may have added things since the last frame.
    Canvas::UpdateLayouts();
    // The condition is checked before the first frame and once after each, so a limit of 3 frames
    // means up to 4 checks.
    for (int left = FramesIn(seconds.value_or(options.patienceSeconds)); !condition(); --left) {
        if (left == 0) Fail("Timed out waiting for " + what);
        Step();
    }
}

void JourneyDriver::WaitForText(const std::string& text, std::optional<float> seconds) {
    WaitUntil("the text " + Quoted(text), [&] { return SeesText(text); }, seconds);
}

void JourneyDriver::WaitForTextGone(const std::string& text, std::optional<float> seconds) {
    WaitUntil("the text " + Quoted(text) + " to go", [&] { return !SeesText(text); }, seconds);
}

Ref<SceneObject> JourneyDriver::WaitForObject(const std::string& path, std::optional<float> seconds) {
    WaitUntil("the object " + Quoted(path), [&] { return SeesObject(path); }, seconds);
    // No frame has run since the condition held, so the object is still there to be found.
    return FirstShown(path);
}

bool JourneyDriver::SeesText(const std::string& text) const { return !FindShownText(text).empty(); }

bool JourneyDriver::SeesObject(const std::string& path) const { return FirstShown(path) != nullptr; }

std::vector<std::string> JourneyDriver::VisibleTexts() const {
    std::vector<std::string> texts;
    for (const Ref<Text>& label : ShownLabels()) texts.push_back(label->PlainText());
    return texts;
}

std::vector<std::string> JourneyDriver::TruncatedTexts() const {
    std::vector<std::string> texts;
    for (const Ref<Text>& label : ShownLabels()) {
        if (label->Lines().truncated) texts.push_back(label->PlainText());
    }
    return texts;
}

void JourneyDriver::TapWhenReachable(const std::string& what,
                                     const std::function<std::vector<Ref<SceneObject>>()>& candidates) {
    // Like a person, it waits for the target to stop flying in.
    constexpr float kSteadyPixels = 1;
    std::optional<Vec2> position;
    WaitUntil(what + " to be tappable", [&] {
        // The position must be found in two checks in a row, one frame apart, and move less than a
        // pixel between them. The first check therefore never succeeds, and a frame in which
        // nothing is reachable starts the count again.
        const std::optional<Vec2> before = std::exchange(position, std::nullopt);
        for (const Ref<SceneObject>& candidate : candidates()) {
            if (candidate && (position = ReachablePosition(*candidate))) break;
        }
        return position && before && Distance(*position, *before) < kSteadyPixels;
    });
    TapAt(*position);
}

void JourneyDriver::TapText(const std::string& text) {
    TapWhenReachable("the text " + Quoted(text), [&] { return FindShownText(text); });
}

void JourneyDriver::Tap(const std::string& path) {
    TapWhenReachable("the object " + Quoted(path), [&] { return FindByPathEnd(path); });
}

// The object must not be null, as its path is read for the message.
void JourneyDriver::Tap(Ref<SceneObject> object) {
    TapWhenReachable("the object " + Quoted(object->Path()), [&] { return std::vector{object}; });
}

void JourneyDriver::TapAt(Vec2 position) {
    Press(position);
    Step(kTapFrames);
    Release();
}

Vec2 JourneyDriver::PositionOf(const std::string& path, Vec2 fraction) {
    const std::optional<Vec2> position = ScreenPositionOf(*WaitForObject(path), fraction);
    if (!position) Fail("That point of " + Quoted(path) + " is behind the camera");
    return *position;
}

Vec2 JourneyDriver::ScreenPoint(float x, float y) { return Screen::Size() * Vec2(x, y); }

void JourneyDriver::Press(Vec2 position) {
    finger = position;
    InputFeed::Press(finger);
    Step();
}

void JourneyDriver::MoveTo(Vec2 position, float seconds) {
    for (int left = FramesIn(seconds); left > 0; --left) {
        // Covers an equal share of the remaining way in each frame. For 100 pixels in 4 frames
        // that is 100/4, 75/3, 50/2 and 25/1, so the last step lands on the target.
        finger += (position - finger) / static_cast<float>(left);
        InputFeed::Move(finger);
        Step();
    }
}

void JourneyDriver::Release() {
    InputFeed::Release(finger);
    Step(2);
}

void JourneyDriver::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void JourneyDriver::ScrollTo(const std::string& path) {
    constexpr int kMostDrags = 60;
    constexpr float kStroke = 0.3f;
    constexpr float kRestSeconds = 0.4f;
    // The target only has to exist, since it may well be scrolled out of view.
    WaitUntil("the object " + Quoted(path), [&] { return !FindByPathEnd(path).empty(); });
    const Ref<SceneObject> target = FindByPathEnd(path).front();
    const Ref<ScrollView> view = target->GetComponentInParent<ScrollView>();
    if (!view) Fail(Quoted(path) + " is in no scroll view");

    // Zero on an axis the view does not scroll, so distance along it is ignored.
    const Vec2 axes(view->horizontal ? 1 : 0, view->vertical ? 1 : 0);
    for (int drag = 0; drag < kMostDrags; ++drag) {
        const Area window = Rect::Of(view->object)->LocalArea();
        const Vec2 at = view->object->InverseTransformPoint(
            target->TransformPoint(Vec3(Rect::Of(target)->LocalArea().Center(), 0)));
        // How far the target's middle is from the view's, as a fraction of the view's size.
        const Vec2 offset = (at - window.Center()) / window.Size() * axes;
        if (std::max(std::abs(offset.x), std::abs(offset.y)) < kStroke) break;
        const Vec2 before = view->content->AnchoredPosition();
        // The finger travels twice the stroke, from one side of the middle to the other. An offset
        // of 0.4 goes from 0.7 to 0.3 and covers it all; an offset of 2 is cut to 0.6 and goes
        // from 0.8 to 0.2.
        const Vec2 stroke = glm::clamp(offset, -2 * kStroke, 2 * kStroke) / 2.0f;
        Press(ScreenPositionOf(*view->object, 0.5f + stroke).value());
        MoveTo(ScreenPositionOf(*view->object, 0.5f - stroke).value());
        // The finger rests before it lifts, so that the release is not a swipe.
        Wait(kRestSeconds);
        Release();
        WaitUntil("the list to rest", [&] { return !view->IsMoving(); });
        // The content hardly moved, so the list is at its end and more drags would not help.
        if (Distance(before, view->content->AnchoredPosition()) < 1) break;
    }
    // A target near the end of a list may never reach the middle, so being shown is enough.
    if (!IsShown(*target)) Fail("Could not scroll to " + Quoted(path));
}

void JourneyDriver::Type(const std::string& text) {
    InputFeed::Type(text);
    Step(2);
}

void JourneyDriver::PressKey(Key key) {
    InputFeed::PressKey(key);
    Step(2);
}

Bitmap JourneyDriver::Screenshot(const std::string& name) {
    const std::filesystem::path file =
        std::filesystem::path(BuildInfo::kSourceFolder) / "build/screenshots" / (name + ".png");
    // Brings the layout up to date with changes made since the last frame.
    Canvas::UpdateLayouts();
    return application.SaveScreenshot(file);
}

}  // namespace hb
