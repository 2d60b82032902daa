/*
 * Checks the row of tank entries in the lounge: which tanks it lists, how it hands back portrait
 * boxes on a rebuild, and when a tap picks a tank. The tests fill the day's free tanks and the
 * player's records, call Refresh, and read the entries from the content object's children. Entries
 * take their portraits from the shared RenderBoxes pool, so the tests inspect that pool as well.
 */
#include <gmock/gmock.h>

#include "core/data/data.h"
#include "lounge/portraits/render_boxes.h"
#include "lounge/tanks/my_tank_select_menu.h"
#include "lounge/tanks/my_tank_selector.h"
#include "lounge/tanks/page_ability.h"
#include "platform/application.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "presentation/appearance/appearance.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"
#include "tests/support/tank_catalogue.h"

namespace hb {
namespace {

using testing::ElementsAre;

class TankCarousel : public testing::Test {
protected:
    // The tables and the portrait pool have to be there before the selector, whose entries draw on
    // both. Instantiating the template sets MyTankSelector::Instance.
    TankCarousel() {
        app.SetDrawing(false);
        LoadTable(LevelTankIO::data, "levelTanks");
        LoadTable(LevelPlayerIO::data, "levelPlayers");
        LoadTable(AbilityIO::data, "abilities");
        Template::Load("Portraits/RenderBoxes").Instantiate();
        const Ref<SceneObject> canvas = SceneObject::Create("Overlay");
        canvas->AddComponent<Rect>();
        Template::Load("Overlay/MyTankSelector").Instantiate(canvas.Get());
        selector = MyTankSelector::Instance;
        selector->SetActive(true);
    }

    // Reads the children and not the lookup by id, so that order, duplicates and leftover entries
    // would show.
    std::vector<uint8_t> Shown() const {
        std::vector<uint8_t> ids;
        for (const auto& child : selector->contentTransform->object->Children()) {
            ids.push_back(child->GetComponent<MyTankSelectMenu>()->tank_id);
        }
        return ids;
    }
    Ref<MyTankSelectMenu> Entry(uint8_t id) const { return selector->myTankSelectors.at(id); }

    TankCatalogue catalogue;
    LogCapture log;
    Application app{{.offscreen = true}};
    Ref<MyTankSelector> selector;
};

TEST_F(TankCarousel, ListsTodaysFreeTanksThenTheBoughtOnesEachOnce) {
    Data::game.freeToPlay = {3, 77, 1};
    // Tank 1 is both free and bought and keeps its place among the free ones. Tank 6 has a record
    // but is neither, so it is left out. With 77 unknown, 3, 1, 5 remain.
    MyTankIO::data = {{.tank_id = 5, .xp = 4000, .purchased = true}, {.tank_id = 1, .purchased = true}, {.tank_id = 6}};
    selector->Refresh();
    RunFrames(1);

    EXPECT_THAT(Shown(), ElementsAre(3, 1, 5)) << "an unknown tank gets no entry";
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("TankData was not found Id: 77")));
    EXPECT_TRUE(Entry(3)->imageFreeToday->IsActive());
    EXPECT_FALSE(Entry(1)->imageFreeToday->IsActive()) << "free today and bought";
    EXPECT_NE(Entry(5)->textLevel->text, "1");
    EXPECT_GT(Entry(5)->fillAmount, 0);

    // Tank 3 had no record before; Refresh added one with no XP, which shows as level 1.
    ASSERT_TRUE(FindRow(MyTankIO::data, &DataMyTank::tank_id, uint8_t{3}));
    EXPECT_EQ(FindRow(MyTankIO::data, &DataMyTank::tank_id, uint8_t{3})->xp, 0U) << "a new record for a free tank";
    EXPECT_EQ(Entry(3)->textLevel->text, "1");
}

TEST_F(TankCarousel, ARebuildGivesBackThePortraitsOfTheEntriesItDestroys) {
    Data::game.freeToPlay = {1, 2};
    // Thirty rebuilds of two entries ask for sixty portraits. If destroyed entries kept their
    // boxes, the count below would rise above two.
    for (int round = 0; round < 30; ++round) selector->Refresh();
    RunFrames(10);
    const auto taken = std::ranges::count_if(RenderBoxes::Instance->renderBoxes, &RenderBox::isUsed);
    EXPECT_EQ(taken, 2) << "only the shown entries hold boxes";
    // The tank noted in a box is checked apart from its use, since a leftover id would let a later
    // refresh draw into a box that no entry shows.
    const auto tracked = std::ranges::count_if(RenderBoxes::Instance->renderBoxes,
                                               [](const Ref<RenderBox>& box) { return box->tank_id != 0; });
    EXPECT_EQ(tracked, 2);
    EXPECT_THAT(Shown(), ElementsAre(1, 2));
}

TEST_F(TankCarousel, APickAfterTheShopChoseAnotherTankStillCounts) {
    Data::game.freeToPlay = {1, 2};
    selector->Refresh();
    RunFrames(1);
    Entry(2)->Pushed();
    ASSERT_EQ(Appearance::mySkin.tank_id, 2);
    // A second tap on the picked entry leaves the choice as it is.
    Entry(2)->Pushed();
    EXPECT_EQ(MyTankSelectMenu::SelectedTankID, 2);

    Appearance::GetLoungeTank(1, false);  // as buying a tank does
    // SelectedTankID is still 2 here. Comparing the tap with that alone would take it for a repeat
    // and leave tank 1 standing, so the tank in the lounge has to count too.
    Entry(2)->Pushed();
    EXPECT_EQ(Appearance::mySkin.tank_id, 2) << "the same entry picks again once another tank stands in the lounge";
}

}  // namespace
}  // namespace hb
