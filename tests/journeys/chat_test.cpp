#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "platform/render/bitmap.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scenes.h"
#include "platform/ui/widgets/input_field.h"
#include "tests/journeys/game_journey.h"
#include "tests/journeys/hud_checks.h"
#include "tests/support/screen_search.h"

// The chat's typing bar is the phone's keyboard: it comes up with Say, covers the bottom of the screen while the line
// is typed, and goes whenever the typing ends, so that the lounge's menu is free again.
namespace hb {
namespace {

bool TypingBarUp() { return static_cast<bool>(Scenes::Find("KeyboardBar")); }

/// How bright a part of a screenshot is on average, from 0 to 1; the area is in pixels from the bottom left.
float Brightness(const Bitmap& picture, const Area& area) {
    double sum = 0;
    int count = 0;
    for (int y = std::max(0, int(area.min.y)); y < std::min(picture.height, int(area.max.y)); ++y) {
        for (int x = std::max(0, int(area.min.x)); x < std::min(picture.width, int(area.max.x)); ++x) {
            const Pixel& pixel = picture.At(x, picture.height - 1 - y);
            sum += 0.2126 * pixel.r + 0.7152 * pixel.g + 0.0722 * pixel.b;
            ++count;
        }
    }
    return count == 0 ? 0 : static_cast<float>(sum / count / 255);
}

/// The typing bar reads as a bar in front of the chat: the lines behind it dim to less than half their brightness, and
/// the bar is clearly brighter than they then are.
void ExpectTypingBarInFront(const Bitmap& before, const Bitmap& typing, const std::string& shape) {
    const Ref<SceneObject> line = Scenes::Find("PageChat")->Find("Panel/Messages/Content")->Child(0);
    const std::optional<Area> lineArea = ShownAreaOf(*line);
    const std::optional<Area> barArea = ShownAreaOf(*Scenes::Find("KeyboardBar")->Find("Bar"));
    ASSERT_TRUE(lineArea && barArea);
    const float lineBefore = Brightness(before, *lineArea);
    const float lineBehind = Brightness(typing, *lineArea);
    EXPECT_LT(lineBehind, 0.5F * lineBefore) << "the chat's lines behind the typing bar at " << shape;
    EXPECT_GT(Brightness(typing, *barArea), 1.5F * lineBehind) << "the typing bar over the chat's lines at " << shape;
}

struct WayOut {
    std::string name;
    std::function<void(GameJourney&)> take;
    /// The page that the lounge shows after it.
    int page = CanvasLounge::kChatPage;
};

const std::vector<WayOut>& WaysOut() {
    static const std::vector<WayOut> ways = {
        {"a tap on the messages",
         [](GameJourney& journey) { journey.TapAt(journey.PositionOf("PageChat/Panel/Messages")); }},
        {"the send arrow",
         [](GameJourney& journey) {
             journey.Type("Hello from the arrow");
             journey.Tap("KeyboardBar/Bar/Done");
             journey.WaitForText("Hello from the arrow");
         }},
        {"Enter",
         [](GameJourney& journey) {
             journey.Type("Hello from Enter");
             journey.PressKey(Key::Enter);
             journey.WaitForText("Hello from Enter");
         }},
        {"the back key", [](GameJourney& journey) { journey.PressKey(Key::Back); }},
        // Held in the field, so that the bar stays until the page is left under it.
        {"a swipe along the bar",
         [](GameJourney& journey) {
             journey.Drag(journey.PositionOf("KeyboardBar/Bar", {0.2F, 0.5F}),
                          journey.PositionOf("KeyboardBar/Bar", {0.8F, 0.5F}));
             journey.WaitUntil("the room to rest",
                               [] { return !HasAny(CanvasManager::swipeDirection, SwipeDirection::Sideway); });
         },
         CanvasLounge::kStartPage},
        {"the app going to the background",
         [](GameJourney& journey) {
             FrameLoop::SetPaused(true);
             journey.Step();
             journey.Wait(1);
             FrameLoop::SetPaused(false);
             journey.Step();
         }},
    };
    return ways;
}

void LeaveTheTypingBar(const JourneyOptions& screen, const std::string& name) {
    GameJourney journey({.screen = screen});
    journey.ToLounge();
    journey.GoToPage(CanvasLounge::kChatPage);
    journey.WaitForText("Bot Ada");
    for (const WayOut& way : WaysOut()) {
        SCOPED_TRACE(way.name);
        const bool first = &way == &WaysOut().front();
        const Bitmap before = first ? journey.Screenshot(name + "-before") : Bitmap();
        journey.TapText("Say");
        journey.WaitUntil("the typing bar", [] { return TypingBarUp() && InputField::Focused(); });
        if (first) ExpectTypingBarInFront(before, journey.Screenshot(name + "-typing"), name);

        way.take(journey);
        journey.Step(2);
        EXPECT_FALSE(TypingBarUp());
        EXPECT_FALSE(InputField::Focused());
        EXPECT_EQ(CanvasLounge::currentIndex, way.page);
        // Back from the background, the session is restored first.
        journey.WaitUntil("the lounge's menu", [] {
            return ReachablePosition(*CanvasLounge::mainmenu.at(CanvasLounge::kStartPage)).has_value();
        });
        if (way.page != CanvasLounge::kChatPage) journey.GoToPage(CanvasLounge::kChatPage);
    }
    journey.Wait(0.5F);
    journey.Screenshot(name + "-after");
}

TEST(Journey, ChatTypingBarOnAPhone) { LeaveTheTypingBar(kPhone, "chat-typing-phone"); }
TEST(Journey, ChatTypingBarOnATallPhone) { LeaveTheTypingBar(kTallPhone, "chat-typing-tall"); }
TEST(Journey, ChatTypingBarOnATablet) { LeaveTheTypingBar(kTablet, "chat-typing-tablet"); }

}  // namespace
}  // namespace hb
