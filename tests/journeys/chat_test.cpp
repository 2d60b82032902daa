#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scenes.h"
#include "platform/ui/widgets/input_field.h"
#include "tests/journeys/game_journey.h"
#include "tests/support/screen_search.h"

// The chat's typing bar is the phone's keyboard: it comes up with Say, covers the bottom of the screen while the line
// is typed, and goes whenever the typing ends, so that the lounge's menu is free again.
namespace hb {
namespace {

bool TypingBarUp() { return static_cast<bool>(Scenes::Find("KeyboardBar")); }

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
    for (const WayOut& way : WaysOut()) {
        SCOPED_TRACE(way.name);
        journey.TapText("Say");
        journey.WaitUntil("the typing bar", [] { return TypingBarUp() && InputField::Focused(); });
        if (&way == &WaysOut().front()) journey.Screenshot(name + "-typing");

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
