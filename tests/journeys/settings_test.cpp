#include "core/data/data.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/message_manager.h"
#include "lounge/audio/audio_2d.h"
#include "lounge/settings/page_credits.h"
#include "lounge/settings/page_my_settings.h"
#include "platform/input/input.h"
#include "platform/io/local_files.h"
#include "platform/io/local_store.h"
#include "platform/render/quality.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/slider.h"
#include "tests/journeys/game_journey.h"
#include "tests/journeys/layout_checks.h"
#include "tests/support/screen_search.h"

namespace hb {
namespace {

Ref<PageMySettings> Window() { return Scenes::FindComponent<PageMySettings>(Inactive::Include); }
bool WindowShown() { return Window()->object->IsActive(); }
bool CreditsShown() { return Scenes::FindComponent<PageCredits>(Inactive::Include)->object->IsActive(); }

/// The mean difference of the colour channels in a strip along the left edge, where the credits have no text.
double MeanDifferenceAtTheSide(const Bitmap& a, const Bitmap& b) {
    double sum = 0;
    int count = 0;
    for (int y = a.height / 5; y < a.height * 9 / 10; ++y) {
        for (int x = a.width / 40; x < a.width / 7; ++x) {
            const Pixel& p = a.At(x, y);
            const Pixel& q = b.At(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            count += 3;
        }
    }
    return sum / count;
}

void OpenSettings(GameJourney& journey) {
    journey.Tap("CanvasOverlay/Settings");
    journey.WaitUntil("the settings", WindowShown);
    journey.Wait(0.4F);
}

TEST(Journey, Settings) {
    GameJourney journey;
    journey.ToLounge();
    standin::HttpService& web = journey.StandIn().Web();

    // A first run has nothing stored, so the first close sends all three, even untouched.
    OpenSettings(journey);
    journey.Screenshot("settings");
    EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Locked);
    journey.TapText("Save");
    journey.WaitUntil("the window to close", [] { return !WindowShown(); });
    ASSERT_EQ(web.Requests("/settings").size(), 1U);
    EXPECT_EQ(web.Requests("/settings")[0].Text("vol"), "75");
    EXPECT_EQ(web.Requests("/settings")[0].Text("gfx"), "2");
    EXPECT_EQ(web.Requests("/settings")[0].Text("fps"), "0");
    EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Idle);

    // Unchanged: nothing is sent.
    OpenSettings(journey);
    journey.TapText("Save");
    journey.WaitUntil("the window to close", [] { return !WindowShown(); });
    EXPECT_EQ(web.Requests("/settings").size(), 1U);

    // Low graphics acts at once and is kept on closing.
    OpenSettings(journey);
    Window()->sliderGFX->SetValue(0);
    journey.WaitForText("GFX Quality: Low");
    journey.Tap(Window()->inputUsername->object);
    journey.Type("!");
    journey.TapText("Save");
    journey.WaitUntil("the window to close", [] { return !WindowShown(); });
    EXPECT_EQ(LocalStore::GetInt("MyGFX"), 0);
    EXPECT_EQ(Quality::Level(), 0);
    EXPECT_EQ(web.Requests("/settings").back().Text("gfx"), "0");
    EXPECT_EQ(Data::user.username, web.Requests("/settings").back().Text("username"));

    // A refused name is no success: the window stays, with its button, and the name is not taken.
    OpenSettings(journey);
    const std::string name = Data::user.username;
    journey.Tap(Window()->inputUsername->object);
    journey.Type(" <b>");
    journey.TapText("Save");
    journey.WaitUntil("the refusal", [&] { return web.Requests("/settings").size() == 3; });
    journey.Wait(0.5F);
    EXPECT_TRUE(WindowShown());
    EXPECT_TRUE(Window()->buttonSave->IsActive());
    EXPECT_EQ(Data::user.username, name);
    EXPECT_TRUE(Data::user.msg.empty());

    // Leaving never waits on a name the server takes: the back key and the close button each leave the window, the
    // refused or emptied name is dropped, and the saved name shows on the next opening. The name refused already is
    // not asked for again.
    InputFeed::PressKey(Key::Back);
    journey.WaitUntil("the window to close on the back key", [] { return !WindowShown(); });
    EXPECT_EQ(web.Requests("/settings").size(), 3U);
    OpenSettings(journey);
    EXPECT_EQ(Window()->inputUsername->GetText(), name);
    Window()->inputUsername->SetText("");
    journey.Tap("PageMySettings/Panel/Close");
    journey.WaitUntil("the refusal on closing", [&] { return web.Requests("/settings").size() == 4; });
    journey.WaitUntil("the window to close on its button", [] { return !WindowShown(); });
    EXPECT_EQ(Data::user.username, name);
    OpenSettings(journey);
    EXPECT_EQ(Window()->inputUsername->GetText(), name);
    journey.Screenshot("settings-after-a-refused-name");

    journey.TapText("Credits");
    journey.WaitUntil("the credits", CreditsShown);
    // The credits stand in place of the lounge from the first moment, and fade in with their first line on the
    // screen: hiding the lounge's pages must barely change the page, then or later.
    const Ref<SceneObject> lounge = Scenes::Find("CanvasLounge");
    const auto expectInPlaceOfTheLounge = [&](const std::string& name) {
        const Bitmap credits = journey.Screenshot(name);
        lounge->SetActive(false);
        const Bitmap alone = journey.Screenshot(name + "-alone");
        lounge->SetActive(true);
        EXPECT_LT(MeanDifferenceAtTheSide(credits, alone), 1.0) << name;
    };
    journey.Wait(0.5F);
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Locked);
    expectInPlaceOfTheLounge("settings-credits-fading-in");
    const std::vector<Ref<SceneObject>> title = FindShownText("HULLBREAK");
    ASSERT_EQ(title.size(), 1U);
    EXPECT_GT(Canvas::ScreenAreaOf(*title[0], Rect::Of(title[0])->LocalArea())->min.y, 0)
        << "the first line is still under the screen";
    journey.Wait(2.5F);
    expectInPlaceOfTheLounge("settings-credits");
    journey.Tap("PageCredits/Close");
    journey.WaitUntil("the lounge", [] { return !CreditsShown(); });
    EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Idle);

    // The back key closes the credits, and only the credits.
    OpenSettings(journey);
    journey.TapText("Credits");
    journey.WaitUntil("the credits again", CreditsShown);
    InputFeed::PressKey(Key::Back);
    journey.WaitUntil("the lounge after the back key", [] { return !CreditsShown(); });
    journey.Wait(0.5F);
    EXPECT_FALSE(FrameLoop::IsQuitting());
    journey.Wait(0.5F);
    journey.Screenshot("settings-after-credits");
}

TEST(Journey, AChangeThatCannotBeSavedIsToldOnce) {
    GameJourney journey;
    journey.ToLounge();
    // A folder where the preferences are written aside makes every save of them fail, as a full disk does.
    const auto dataFolder = GameJourney::DataFolderIn(journey.Folder());
    std::filesystem::create_directories(dataFolder / fmt::format("preferences.json.{}.tmp", getpid()) / "x");
    const auto toast = [] { return MessageManager::instance->object->IsActive(); };

    OpenSettings(journey);
    Window()->sliderVolume->SetValue(0.3F);
    journey.TapText("Save");
    journey.WaitUntil("the toast", toast);
    journey.Screenshot("settings-not-saved");
    EXPECT_THAT(MessageManager::instance->text->text, testing::HasSubstr("could not be saved"));
    // The change holds for this run.
    EXPECT_FLOAT_EQ(LocalStore::GetFloat("MyVol"), 0.3F);
    journey.WaitUntil("the toast to go", [&] { return !toast(); });

    OpenSettings(journey);
    Window()->sliderVolume->SetValue(0.6F);
    journey.TapText("Save");
    journey.WaitUntil("the window to close", [] { return !WindowShown(); });
    journey.Wait(1);
    EXPECT_FALSE(toast());
}

// A name that the server refuses keeps the window open and shows the server's words in a toast, which keeps off the
// window's title and controls wherever the screen leaves it a place, the dimmed bars under its veil included, but for
// the wallet's numbers, which still read there.
void RefusedNamesKeepTheirToastOffTheWindow(const JourneyOptions& screen, const std::string& shape) {
    GameJourney journey({.screen = screen});
    journey.ToLounge();
    constexpr const char* kTaken = "That name is taken.";
    journey.StandIn().Web().Misbehave("/settings", standin::WebFault::Replace(fmt::format(R"({{"msg":"{}"}})", kTaken)),
                                      1);
    OpenSettings(journey);
    const InView inTheWindow = [](SceneObject& element) { return element.IsWithin(Window()->object.Get()); };
    for (const auto& [refusal, typed, words] :
         {std::tuple{"taken", "Maverick", kTaken}, {"empty", "", "3 to 16"}, {"short", "ab", "3 to 16"}}) {
        SCOPED_TRACE(refusal);
        Window()->inputUsername->SetText("");
        journey.Tap(Window()->inputUsername->object);
        journey.Type(typed);
        journey.TapText("Save");
        journey.WaitUntil("the refusal", [] { return MessageManager::instance->object->IsActive(); });
        // Until it has popped up and found its place.
        journey.Wait(1);
        journey.Screenshot(fmt::format("settings-refused-{}-{}", refusal, shape));
        EXPECT_TRUE(WindowShown());
        EXPECT_THAT(MessageManager::instance->text->text, testing::HasSubstr(words));
        EXPECT_THAT(ToastFaults(inTheWindow), testing::IsEmpty()) << "at " << shape;
        MessageManager::Clear();
    }
}

// A refusal answers one try: it goes once the name is taken or the window has gone, but a refusal of the name that the
// player closed the window with still tells them, over the lounge, that it was not taken, unless they have just read
// that very refusal in the window.
TEST(Journey, ARefusalGoesOnceTheNameIsTakenOrTheWindowHasGone) {
    GameJourney journey({.screen = kTallPhone});
    journey.ToLounge();
    const auto toastShown = [] { return MessageManager::instance->object->IsActive(); };
    const auto refuse = [&](const std::string& typed) {
        Window()->inputUsername->SetText("");
        journey.Tap(Window()->inputUsername->object);
        journey.Type(typed);
        journey.TapText("Save");
        journey.WaitUntil("the refusal", toastShown);
        ASSERT_THAT(MessageManager::instance->text->text, testing::HasSubstr("3 to 16"));
    };
    const std::string before = Data::user.username;

    OpenSettings(journey);
    refuse("ab");
    Window()->inputUsername->SetText("Maverick");
    journey.TapText("Save");
    journey.WaitUntil("the window to close", [] { return !WindowShown(); });
    journey.Wait(0.5F);
    journey.Screenshot("settings-taken-after-a-refusal");
    EXPECT_EQ(Data::user.username, "Maverick");
    EXPECT_FALSE(toastShown());

    // Put back as it was, the name is not sent again, and the window closes with nothing to say.
    OpenSettings(journey);
    refuse("ab");
    Window()->inputUsername->SetText("Maverick");
    InputFeed::PressKey(Key::Back);
    journey.WaitUntil("the window to close", [] { return !WindowShown(); });
    journey.Wait(0.5F);
    EXPECT_FALSE(toastShown());

    // Left with the very name that was refused, while its refusal shows or after it has gone, by the back key or the
    // window's own close, the window takes that refusal with it: the name is not asked for again, and nothing is told
    // over the lounge.
    standin::HttpService& web = journey.StandIn().Web();
    const struct {
        const char* way;
        float readFor;
        bool backKey;
    } leavings[] = {{"back key, refusal showing", 0.5F, true},
                    {"back key, refusal gone", 8, true},
                    {"close button, refusal gone", 8, false}};
    for (const auto& leaving : leavings) {
        SCOPED_TRACE(leaving.way);
        OpenSettings(journey);
        refuse("ab");
        journey.Wait(leaving.readFor);
        const size_t tries = web.Requests("/settings").size();
        if (leaving.backKey) {
            InputFeed::PressKey(Key::Back);
        } else {
            journey.Tap("PageMySettings/Panel/Close");
        }
        journey.WaitUntil("the window to close", [] { return !WindowShown(); });
        for (int frame = 0; frame < 30; ++frame) {
            journey.Wait(0.1F);
            ASSERT_FALSE(toastShown()) << "after " << frame * 0.1F << " s";
        }
        EXPECT_EQ(web.Requests("/settings").size(), tries);
    }

    // Refused for the first time on closing, the name is told dropped over the lounge.
    OpenSettings(journey);
    Window()->inputUsername->SetText("ab");
    InputFeed::PressKey(Key::Back);
    journey.WaitUntil("the refusal over the lounge", toastShown);
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(Data::user.username, "Maverick");
    EXPECT_NE(before, "Maverick");

    // Opened again, the window shows the saved name, and the refusal of the dropped one has gone with it.
    OpenSettings(journey);
    journey.Wait(0.5F);
    EXPECT_FALSE(toastShown());
}

TEST(Journey, RefusedNamesOnAPhone) { RefusedNamesKeepTheirToastOffTheWindow(kPhone, "phone"); }
TEST(Journey, RefusedNamesOnATallPhone) { RefusedNamesKeepTheirToastOffTheWindow(kTallPhone, "tall"); }
TEST(Journey, RefusedNamesOnATablet) { RefusedNamesKeepTheirToastOffTheWindow(kTablet, "tablet"); }

}  // namespace
}  // namespace hb
