#include <gmock/gmock.h>

#include "app/component_types.h"
#include "core/shell/canvas_hack.h"
#include "core/shell/countdown.h"
#include "core/shell/device_fitting.h"
#include "core/shell/front_view.h"
#include "core/shell/page_message_box.h"
#include "platform/application.h"
#include "platform/render/screen.h"
#include "platform/scene/template.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace hb {
namespace {

using testing::ElementsAre;

class Shell : public testing::Test {
protected:
    Shell() { app.SetDrawing(false); }
    ~Shell() override { Time::SetScale(1); }

    LogCapture log;
    Application app{{.offscreen = true}};
};

class MessageBoxes : public Shell {
protected:
    MessageBoxes() {
        RegisterComponentTypes();
        Template::Load("Overlay/PageMessageBox").Instantiate(SceneObject::Create("Overlay"));
        RunFrames();
        box = PageMessageBox::Instance;
    }

    std::vector<size_t> ShownButtons() const {
        std::vector<size_t> shown;
        for (size_t index = 0; index < box->buttons.size(); ++index) {
            if (box->buttons[index]->object->IsActive()) shown.push_back(index);
        }
        return shown;
    }
    void Press(size_t button) { box->buttons[button]->onClick.Raise(); }

    Ref<PageMessageBox> box;
    std::vector<std::string> pressed;
    MessageBoxClickAction Record(std::string what) {
        return [this, what](const std::string& id) { pressed.push_back(what + ":" + id); };
    }
};

TEST_F(MessageBoxes, TheActionsGoToTheShownButtonsInOrderAndLeaveNothingForTheNextBox) {
    box->Show({._id = "x", .onClick0 = Record("zero"), .onClick1 = Record("one"), .buttonActive = {1, 4}});
    EXPECT_THAT(ShownButtons(), ElementsAre(1, 4));
    Press(1);
    Press(4);
    EXPECT_THAT(pressed, ElementsAre("zero:x", "one:x"));

    // A box with only the second action puts it on its first shown button; button 1 keeps nothing of the last box.
    pressed.clear();
    box->Show({._id = "y", .onClick1 = Record("one"), .buttonActive = {1, 3}});
    EXPECT_THAT(ShownButtons(), ElementsAre(1, 3));
    Press(1);
    EXPECT_THAT(pressed, ElementsAre("one:y"));
    EXPECT_TRUE(box->IsShown());
    // A button without an action only closes the box.
    Press(3);
    EXPECT_THAT(pressed, ElementsAre("one:y"));
    EXPECT_FALSE(box->IsShown());
}

TEST_F(MessageBoxes, OutsideTapsAndTheTimeScaleFollowTheBox) {
    Time::SetScale(0.5F);
    box->Show({.timeScale = 0, .buttonActive = {0}, .disableOutsideClickToClose = true});
    EXPECT_EQ(Time::Scale(), 0);
    box->Close();
    EXPECT_TRUE(box->IsShown());

    // Shown over the first, it closes on a tap outside, presses its okay once and gives back the scale from before;
    // but takes no tap as it comes up, as the taps of a player busy with the arena do.
    box->Show({.onClick0 = Record("okay"), .buttonActive = {0}, .closeSameAsOkay = true});
    EXPECT_FALSE(EventSystem::TakesPresses());
    RunFor(static_cast<int>(EventSystem::kSettleSeconds * 1000) + 40);
    EXPECT_TRUE(EventSystem::TakesPresses());
    box->Close();
    EXPECT_FALSE(box->IsShown());
    EXPECT_THAT(pressed, ElementsAre("okay:"));
    EXPECT_EQ(Time::Scale(), 0.5F);

    // The back key is meant: it closes a box at once.
    box->Show({.buttonActive = {0}});
    box->Close();
    EXPECT_FALSE(box->IsShown());
}

TEST_F(Shell, TheCountdownWritesTheTimeLeftIntoTheTextsThatStillExist) {
    const Ref<SceneObject> root = SceneObject::Create("Countdown");
    root->AddComponent<Countdown>();
    std::vector<Ref<Text>> texts;
    for (const bool keep : {false, false, true}) {
        const Ref<SceneObject> label = SceneObject::Create("Label", root.Get());
        texts.push_back(label->AddComponent<Text>());
        label->AddComponent<TimeCountdown>()->doNotDelete = keep;
    }
    Countdown::secondsUntil = 3725;
    RunFrames();
    EXPECT_EQ(texts[0]->text, "1h 2m 5s");
    RunFor(1000);
    EXPECT_EQ(texts[2]->text, "1h 2m 4s");

    texts[1]->object->Destroy();
    RunFrames();
    Countdown::secondsUntil = 59.5F;
    RunFor(1000);
    EXPECT_EQ(texts[0]->text, "59s");
    // After the last second the texts keep it until the time is set again.
    Countdown::secondsUntil = 2;
    RunFor(5000);
    EXPECT_EQ(texts[0]->text, "1s");

    Countdown::Instance->Clear();
    EXPECT_THAT(Countdown::textCountdowns, ElementsAre(texts[2]));
}

TEST_F(Shell, EachBandOfScreenShapesGetsItsOwnCorrections) {
    struct Case {
        int width, height;
        float rotate;
        int32_t garage;
        float startY;
    };
    const Ref<SceneObject> page = SceneObject::Create("Page");
    const Ref<Rect> rect = page->AddComponent<Rect>();
    for (const auto& [width, height, rotate, garage, startY] :
         {Case{1080, 2340, 340, 400, 33}, Case{1080, 1920, 180, 316, 147}, Case{1000, 1600, 140, 316, 191},
          Case{1536, 2048, 100, 316, 222}, Case{1440, 2160, 0, 316, -7}}) {
        Screen::SetSize(width, height);
        rect->SetAnchoredY(-7);
        EXPECT_EQ(CanvasHack::PageRotate(0), rotate) << height;
        CanvasHack::PageStart(rect);
        EXPECT_EQ(rect->AnchoredPosition().y, startY) << height;
        rect->SetAnchoredY(-7);
        EXPECT_EQ(CanvasHack::PageGarage(rect), garage) << height;
    }
}

TEST_F(Shell, TheDragThresholdFollowsTheScreensDensity) {
    for (const auto& [dpi, pixels] : {std::pair{420.0F, 34}, {0.0F, 0}, {181.25F, 14}}) {
        Screen::SetDpi(dpi);
        SceneObject::Create("Events")->AddComponent<DragThreshold>();
        RunFrames();
        EXPECT_EQ(EventSystem::pixelDragThreshold, pixels) << dpi;
    }
}

// Where no place is free, a toast trades what it covers: over a page a control counts four times as much as text, but a
// window in front waits on its few controls, so they stay clear wherever a place leaves them so, as titles do.
TEST(ToastPlace, AWindowsControlIsKeptClearWhereAPageOnlyWeighsIt) {
    const Area toast{{0, 100}, {100, 200}};
    const Area room{{0, 0}, {100, 200}};
    const auto taken = [](Importance control) {
        return std::vector<ShownPart>{{{{0, 0}, {100, 80}}, Importance::kText},
                                      {{{0, 150}, {100, 200}}, Importance::kText},
                                      {{{0, 120}, {10, 140}}, control}};
    };
    // Clear of the window's control the place covers more text, but covers nothing that is kept.
    const float kept = NearestFreeMove(toast, taken(Importance::kWindowControl), room, 0);
    EXPECT_FLOAT_EQ(toast.Moved({0, kept}).max.y, 120);
    // On a page the small control is the cheaper to cover.
    const float weighed = NearestFreeMove(toast, taken(Importance::kControl), room, 0);
    EXPECT_GE(toast.Moved({0, weighed}).max.y, 140);
    EXPECT_LE(toast.Moved({0, weighed}).min.y, 120);
}

// With no free place on a page, a toast hides what the player reads and taps the least: a card taller than the toast
// shows it only a band of mostly empty room, while a small button or a name is hidden whole. It still keeps its gap
// from what it stands beside where that costs nothing more.
TEST(ToastPlace, ABigCardsEmptyRoomIsCheaperToCoverThanNamesAndPrices) {
    const Area room{{0, 0}, {100, 300}};
    const std::vector<ShownPart> taken = {
        {{{0, 0}, {100, 200}}, Importance::kControl},    // a card
        {{{10, 170}, {90, 190}}, Importance::kText},     // its name
        {{{10, 205}, {90, 240}}, Importance::kControl},  // a price button
        {{{10, 250}, {90, 290}}, Importance::kText},     // the name over it
    };
    const Area toast{{0, 230}, {100, 280}};
    const Area place = toast.Moved({0, NearestFreeMove(toast, taken, room, 10)});
    EXPECT_FLOAT_EQ(place.max.y, 160);
}

// A toast over a window lies wholly off its panel or wholly within it, clear of its frame: lying across the panel's
// edge, it hides the window's outline.
TEST(ToastPlace, AWindowsPanelIsLeftWhollyOrEnteredClearOfItsFrame) {
    const Area room{{0, 0}, {100, 400}};
    const Area panel{{0, 100}, {100, 400}};
    const ShownPart label{{{10, 300}, {90, 320}}, Importance::kText};
    const ShownPart frame{panel, Importance::kWindowPanel};
    struct Case {
        const char* what;
        Area toast;
        float low;
    };
    for (const auto& [what, toast, low] : {
             // Below the label it would stand free but for the panel's lower edge: it goes down off the panel.
             Case{"off", {{0, 60}, {100, 130}}, 20},
             // Narrower than the panel and free within it, it moves the least way in, clear of the frame.
             Case{"within", {{20, 95}, {80, 135}}, 110},
         }) {
        SCOPED_TRACE(what);
        const float move = NearestFreeMove(toast, {label, frame}, room, 10);
        EXPECT_FLOAT_EQ(toast.Moved({0, move}).min.y, low);
        EXPECT_TRUE(StandsFree(toast.Moved({0, move}), {label, frame}, 10));
    }
    // Where the room leaves no place off the panel or within it, it hides the least of the frame that it can, but
    // covers no more for that.
    const Area tall{{0, 40}, {100, 135}};
    const ShownPart caption{{{10, 85}, {90, 95}}, Importance::kText};
    EXPECT_LE(tall.Moved({0, NearestFreeMove(tall, {frame}, room, 10)}).max.y, 100);
    EXPECT_GE(tall.Moved({0, NearestFreeMove(tall, {caption, frame}, room, 10)}).min.y, 95);
}

}  // namespace
}  // namespace hb
