/*
 * Runs the ability button and the tank line of the ability page against the player's card list.
 * The fixture loads the level and ability tables and instantiates the button from its template;
 * the tests then write cards into the shared MyCardIO::data, call Populate and read the button's
 * fields and child widgets. Nothing on the button moves by itself here: each change of cards needs
 * another Populate before it shows.
 */
#include <gmock/gmock.h>

#include "core/data/data.h"
#include "lounge/tanks/button_ability_progression.h"
#include "lounge/tanks/page_ability.h"
#include "platform/application.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"
#include "tests/support/tank_catalogue.h"

namespace hb {
namespace {

using Button = ButtonAbilityProgression;

// Members are built in the order they are declared, so the application already exists when the
// constructor body loads tables and the template. They go in reverse, so the button reference is
// dropped before the application.
class AbilityProgression : public testing::Test {
protected:
    AbilityProgression() {
        app.SetDrawing(false);
        LoadTable(LevelCardIO::data, "levelCards");
        LoadTable(AbilityIO::data, "abilities");
        button = Template::Load("Lounge/Abilities/ProgressionButton").Instantiate()->GetComponent<Button>();
    }

    // Returns a copy of row 52, so what Populate adds to the button's own ability can't reach the
    // value a test compares with.
    static DataAbility Rocket() { return RowById(AbilityIO::data, 52); }

    TankCatalogue catalogue;
    LogCapture log;
    Application app{{.offscreen = true}};
    Ref<Button> button;
};

TEST_F(AbilityProgression, TheCardBarTellsWhatAnUpgradeStillNeeds) {
    struct Case {
        const char* what;
        std::vector<DataMyCards> cards;
        // Follows the cards spent, not those held: 0 used gives tier 1, 2 used tier 2, 6 used tier
        // 3.
        uint8_t tier;
        const char* count;
        Color bar;
        float fill;
        bool upgradable;
    };
    // The caption is count minus used over what the next tier costs. With 9 received and 6 used, 3
    // of 8 are left to show, a fill of 0.375. Spending 2 of 1 stops at 0 instead of wrapping, and
    // the last tier keeps a full grey bar without an arrow.
    const Case cases[] = {
        {"no card yet", {}, 1, "0 / 2", Button::kBarBlue, 0, false},
        {"half way", {{.id = 52, .count = 1}}, 1, "1 / 2", Button::kBarBlue, 0.5F, false},
        {"exactly enough", {{.id = 52, .count = 2}}, 1, "2 / 2", Button::kBarGreen, 1, true},
        {"a later tier", {{.id = 52, .count = 9, .used = 6}}, 3, "3 / 8", Button::kBarBlue, 3.0F / 8, false},
        {"the last tier", {{.id = 52, .count = 1070, .used = 1059}}, 6, "11 / 999", Button::kBarGrey, 1, false},
        {"more spent than received", {{.id = 52, .count = 1, .used = 2}}, 2, "0 / 4", Button::kBarBlue, 0, false},
        {"another ability's card", {{.id = 53, .count = 50}}, 1, "0 / 2", Button::kBarBlue, 0, false},
    };
    for (const Case& each : cases) {
        MyCardIO::data.cards = each.cards;
        button->Populate(Rocket(), false);
        EXPECT_EQ(button->Tier(), each.tier) << each.what;
        EXPECT_EQ(button->textCardCount->text, each.count) << each.what;
        EXPECT_EQ(button->imageCardCount->color, each.bar) << each.what;
        EXPECT_FLOAT_EQ(button->imageCardCount->fillAmount, each.fill) << each.what;
        EXPECT_EQ(button->upgradable, each.upgradable) << each.what;
        EXPECT_EQ(button->imageUpgradeArrow->IsActive(), each.upgradable) << each.what;
    }
    EXPECT_EQ(button->textName->text, "Rocket");
}

TEST_F(AbilityProgression, AnUpgradeAddsTheNewTiersIncrementsOnce) {
    MyCardIO::data.cards = {{.id = 52, .count = 6}};
    button->Populate(Rocket(), false);
    const float before = button->ability.damage;
    EXPECT_EQ(before, Rocket().damage);

    MyCardIO::data.cards[0].used = 2;
    // The button's own ability goes back in, already carrying earlier increments. Two used cards
    // lift it from tier 1 to 2, which adds 3 damage; the same call again finds tier 2 unchanged.
    button->Populate(button->ability, true);
    EXPECT_EQ(button->Tier(), 2);
    EXPECT_EQ(button->ability.damage, before + 3);
    button->Populate(button->ability, true);
    EXPECT_EQ(button->ability.damage, before + 3) << "a reply that leaves the tier as it was adds nothing";
    EXPECT_EQ(button->textTier->text, "2");
}

TEST_F(AbilityProgression, TheTankLineNamesOnlyWhatTheTankHas) {
    EXPECT_EQ(PageAbility::StatsText({.health = 1000, .armor = 12.5F}), "Armor: 12.5 - Health: 1000");
    // Fields left at their default are missing from the line above, while here the structural
    // value joins the first line and the unlock gets a second one.
    EXPECT_EQ(PageAbility::StatsText({.health = 800,
                                      .armor = 10,
                                      .structural = 40,
                                      .bitTankUnlock = BitTankUnlock::FirstReturnToBaseWithFullHealth}),
              "Armor: 10 - Health: 800 - Structural: 40\nHoming with Max Health");
}

}  // namespace
}  // namespace hb
