/*
 * Drives the shop page on three screen sizes and checks the close view of a tank from two sides.
 * One journey measures the drawn tank against its frame, first on the shelf card and then through
 * a full turn in the close view. The other opens the same tank twice and checks that an ability
 * chosen in the first opening leaves no trace in the second. Both wait on IsZoomed before they
 * look at a view or go on from it. Each measurement follows a screenshot, because taking one is
 * what draws the portrait.
 */
#include <fmt/format.h>

#include "core/shell/canvas_lounge.h"
#include "lounge/shop/shop_tank.h"
#include "lounge/tanks/data_ability_id.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/journeys/game_journey.h"
#include "tests/journeys/layout_checks.h"
#include "tests/support/screen_search.h"

namespace hb {
namespace {

/// The turns at which a tank is looked at: a full round in eighths.
constexpr int kTurns = 8;
/// The least clear room around the tank, as a share of its frame's height.
constexpr float kMargin = 0.02F;

// Throws for an element that is off the screen, so callers use the box without a check, and the
// failure carries the element's path.
Area ScreenBoxOf(SceneObject& element) {
    const std::optional<Area> box = Canvas::ScreenAreaOf(element, Rect::Of(&element)->LocalArea());
    if (!box) throw JourneyFailure(element.Path() + " is not on the screen");
    return *box;
}

// Rounds to whole units for messages alone: an edge at 99.6 reads as 100, while the checks compare
// the exact values.
std::string Describe(const Area& box) {
    return fmt::format("({:.0f},{:.0f}-{:.0f},{:.0f})", box.min.x, box.min.y, box.max.x, box.max.y);
}

/// The tank in a frame, shown by `portrait`, lies whole inside the frame's window and its own picture, with room
/// around it, and off the letters of `hint`.
void ExpectFramed(RawImage& portrait, Text* hint, const std::string& where) {
    // A failed ASSERT leaves this helper and not the test, so the caller still goes on to its next
    // turn or tank.
    const std::optional<Area> drawn = DrawnPartOnScreen(portrait);
    ASSERT_TRUE(drawn) << "no tank is drawn at " << where;
    const Area shown = ScreenBoxOf(*portrait.object);
    const Area& tank = *drawn;
    SceneObject& frame = *portrait.object->Parent();
    // Relies on the portrait sitting directly under the object that carries the Mask; another
    // layer between them would break this lookup.
    const Area window = *Canvas::ScreenAreaOf(frame, frame.GetComponent<Mask>()->Window());
    // The room comes from the height and is taken off all four sides: a window 500 high loses 10
    // at the left and right as well as at the top and bottom.
    const float room = kMargin * window.Size().y;
    const Area inner{window.min + room, window.max - room};
    EXPECT_FALSE(RunsOut(tank, inner, {true, true}))
        << "the tank, at " << Describe(tank) << ", is cut by or touches its frame, " << Describe(window) << ", at "
        << where;
    // Whatever passes the picture's border is cut away and can't be measured, so reaching the last
    // unit before it already counts as running out.
    const Area edge{shown.min + 1.0F, shown.max - 1.0F};
    EXPECT_FALSE(RunsOut(tank, edge, {true, true})) << "the tank runs out of its picture at " << where;
    // Shelf cards pass no hint, so for them the check ends here.
    if (hint == nullptr) return;
    const std::optional<Area> letters = LettersBox(*hint);
    ASSERT_TRUE(letters);
    // Compares heights alone, so letters beside the tank count as covered too. With the tank from
    // 100 to 300, letters from 310 to 330 or from 50 to 80 pass, and letters from 290 to 320 fail.
    EXPECT_TRUE(letters->min.y >= tank.min.y - 1 ? tank.max.y < letters->min.y || letters->max.y < tank.min.y
                                                 : letters->max.y < tank.min.y)
        << "the tank, at " << Describe(tank) << ", lies over the hint, at " << Describe(*letters) << ", at " << where;
}

/// Every tank for sale shows whole, with room around it, on its card on the shelf, and in its close view however far
/// it is turned.
void LookAtEveryTank(const JourneyOptions& screen, const std::string& size) {
    GameJourney journey({.account = "new", .screen = screen});
    journey.ToLounge();
    journey.GoToPage(CanvasLounge::kShopPage);
    journey.Wait(1);
    std::vector<Ref<ShopTank>> offers;
    for (const Ref<ShopTank>& offer : Scenes::FindComponents<ShopTank>()) {
        if (offer->object->IsActive()) offers.push_back(offer);
    }
    // Guards the loop below, which would pass without a single check if the list were empty.
    ASSERT_GE(offers.size(), 4U) << "the shop offers most tanks to a new player";
    for (const Ref<ShopTank>& offer : offers) {
        const std::string name = offer->textTitle->text;
        journey.ScrollTo("ShopTanks/" + offer->object->name);
        journey.Wait(0.5F);
        journey.Screenshot(fmt::format("close-view-{}-{}-shelf", size, offer->object->name));
        ExpectFramed(*offer->imageTank, nullptr, name + " on the shelf at " + size);
        journey.Tap(offer->object);
        journey.WaitUntil("the close view", [&] { return offer->IsZoomed(); });
        journey.Wait(1);
        Text* hint = offer->zoomed->Find("Stage/Hint")->GetComponent<Text>().Get();
        // The turn comes after the look, so the angles run 0, 45, 90 up to 315 from the pose the
        // view opened in, and the eighth turn completes the round.
        for (int turn = 0; turn < kTurns; ++turn) {
            const std::string where = fmt::format("{} turned {} degrees at {}", name, turn * 360 / kTurns, size);
            // Drawing the screen draws the live portrait too.
            journey.Screenshot(fmt::format("close-view-{}-{}-{}", size, offer->object->name, turn * 360 / kTurns));
            ExpectFramed(*offer->zoomedTank, hint, where);
            offer->modelTransform->Rotate({0, 360.0F / kTurns, 0});
        }
        // The view has to be gone before the next round, which scrolls the shelf and taps another
        // card.
        journey.PressKey(Key::Back);
        journey.WaitUntil("the close view to close", [&] { return !offer->IsZoomed(); });
        journey.Wait(1);
    }
}

// The size word goes into the screenshot names and keeps the pictures of the three sizes apart.
TEST(Journey, EveryTankFitsItsFrameOnAPhone) { LookAtEveryTank(kPhone, "phone"); }
TEST(Journey, EveryTankFitsItsFrameOnATallPhone) { LookAtEveryTank(kTallPhone, "tall"); }
TEST(Journey, EveryTankFitsItsFrameOnATablet) { LookAtEveryTank(kTablet, "tablet"); }

/// The ability buttons of a close view whose chosen mark shows.
std::vector<std::string> Marked(ShopTank& offer) {
    // Hidden buttons are searched too and then dropped by IsShown, and a button without a mark
    // image is passed over. The names come in the order the components are found.
    std::vector<std::string> marked;
    for (const Ref<DataAbilityID>& button : offer.zoomed->GetComponentsInChildren<DataAbilityID>(Inactive::Include)) {
        if (button->imageChosen && IsShown(*button->imageChosen)) marked.push_back(button->dataAbility.name);
    }
    return marked;
}

/// A tapped ability is marked and described; the close view of the same tank opens again as it first did.
void ReopenATank(const JourneyOptions& screen, const std::string& size) {
    GameJourney journey({.account = "new", .screen = screen});
    journey.ToLounge();
    journey.GoToPage(CanvasLounge::kShopPage);
    journey.ScrollTo("ShopTanks/5");
    const Ref<ShopTank> offer = Scenes::Find("ShopTanks/5")->GetComponent<ShopTank>();
    // The popup is the object around the description, so the checks below follow the whole panel
    // and not its text.
    const Ref<SceneObject> popup = offer->textAbilityDesc->object->Parent();
    const std::vector<Ref<DataAbilityID>> buttons =
        offer->zoomed->GetComponentsInChildren<DataAbilityID>(Inactive::Include);
    ASSERT_GE(buttons.size(), 2U);
    // The first round closes with an ability still chosen, which gives the second round's opening
    // checks something to catch.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening == 0 ? "first opening" : "second opening");
        journey.Tap(offer->object);
        journey.WaitUntil("the close view", [&] { return offer->IsZoomed(); });
        journey.Wait(1);
        EXPECT_FALSE(IsShown(*popup)) << "it opens on the ability that was tapped before";
        EXPECT_TRUE(journey.SeesText("Tap an ability to see what it does"));
        EXPECT_TRUE(Marked(*offer).empty());
        journey.Screenshot(fmt::format("close-view-{}-opened-{}", size, opening + 1));
        // The order matters: the second tap has to move the mark from one button to the other, and
        // the loop must end on buttons[0], so that the next tap on it is a repeated one that
        // clears the choice.
        for (const Ref<DataAbilityID>& button : {buttons[1], buttons[0]}) {
            journey.Tap(button->object);
            journey.WaitForText(button->dataAbility.desc);
            EXPECT_EQ(Marked(*offer), std::vector<std::string>{button->dataAbility.name}) << "one mark, on the tap";
        }
        journey.Screenshot(fmt::format("close-view-{}-ability", size));
        journey.Tap(buttons[0]->object);
        journey.WaitUntil("the description to go", [&] { return !IsShown(*popup); });
        EXPECT_TRUE(Marked(*offer).empty()) << "a second tap takes the mark away with the description";
        // Chooses an ability again just before closing, so the view is left with a mark and a
        // description that the next opening must not show.
        journey.Tap(buttons[1]->object);
        journey.WaitForText(buttons[1]->dataAbility.desc);
        journey.PressKey(Key::Back);
        journey.WaitUntil("the close view to close", [&] { return !offer->IsZoomed(); });
        journey.Wait(1);
    }
}

TEST(Journey, ShopTankReopensCleanOnAPhone) { ReopenATank(kPhone, "phone"); }
TEST(Journey, ShopTankReopensCleanOnATallPhone) { ReopenATank(kTallPhone, "tall"); }
TEST(Journey, ShopTankReopensCleanOnATablet) { ReopenATank(kTablet, "tablet"); }

}  // namespace
}  // namespace hb
