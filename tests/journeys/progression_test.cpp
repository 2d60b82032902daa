#include "core/data/data.h"
#include "core/shell/canvas_manager.h"
#include "core/tables/tables.h"
#include "lounge/chests/my_loot_slot.h"
#include "lounge/chests/my_loot_slots.h"
#include "lounge/chests/page_loot_box.h"
#include "tests/journeys/game_journey.h"

namespace hb {
namespace {

bool ChestPageShown() { return PageLootBox::Instance && PageLootBox::Instance->object->IsActive(); }

TEST(Journey, Progression) {
    GameJourney journey;
    journey.ToLounge();
    ASSERT_FALSE(MyLootIO::data.empty());
    journey.Screenshot("progression-chest-row");

    const size_t chestsBefore = MyLootIO::data.size();
    const uint32_t gemsBefore = Data::user.gems;
    journey.Tap(MyLootSlots::Instance->myLootSlots[0]->object);
    journey.WaitForText("Open Space Chest");
    journey.Screenshot("progression-chest-dialog");
    journey.TapText("to open now");
    journey.WaitUntil("the chest page", ChestPageShown);
    journey.Wait(1);
    journey.Screenshot("progression-chest-first-card");

    // Each tap deals the next card; after the last one the chest closes and the lounge comes back.
    int taps = 0;
    while (PageLootBox::Instance->ItemIndex() < PageLootBox::loot.cards.size()) {
        journey.TapAt(journey.ScreenPoint(0.5F, 0.5F));
        journey.Wait(1.2F);
        if (++taps == 1) journey.Screenshot("progression-chest-second-card");
        ASSERT_LT(taps, 20);
    }
    journey.TapAt(journey.ScreenPoint(0.5F, 0.5F));
    journey.WaitUntil("the lounge again", [] { return !ChestPageShown(); });
    journey.Wait(0.6F);
    journey.Screenshot("progression-after-chest");

    EXPECT_EQ(MyLootIO::data.size(), chestsBefore - 1);
    EXPECT_LT(Data::user.gems, gemsBefore);
    EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Idle);
}

}  // namespace
}  // namespace hb
