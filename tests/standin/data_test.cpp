#include "tests/standin/stand_in_fixture.h"

namespace hb::standin {
namespace {

using SampleData = StandInFixture;

TEST_F(SampleData, RowsNameOnlyRowsThatExist) {
    const auto data = standIn->State().Data();
    const Json abilities = Json::Parse(data->tables.at("abilities").json);
    std::set<int64_t> abilityIds;
    for (const Json& ability : abilities.AsArray()) {
        const int64_t id = ability["id"].AsInteger();
        SCOPED_TRACE(id);
        // insert reports false for an id already seen, so duplicates fail.
        EXPECT_TRUE(abilityIds.insert(id).second);
        const size_t tierRows = ability["tiers"].AsArray().size();
        EXPECT_EQ(ability["types"].AsArray().size(), tierRows);
        EXPECT_EQ(ability["values"].AsArray().size(), tierRows);
        const CardRow* card = FindRow(data->cards, &CardRow::id, id);
        // A card counts only if its id and its link both equal the ability's id. An ability
        // without tiers must have no such card.
        EXPECT_EQ(card && card->link_id == id, tierRows > 0) << "Exactly the abilities with tiers have a card";
    }
    for (const TankRow& tank : data->tanks) {
        SCOPED_TRACE(tank.name);
        EXPECT_THAT(tank.abilities, testing::IsSubsetOf(abilityIds));
        const CardRow* card = FindRow(data->cards, &CardRow::link_id, tank.skin_id);
        EXPECT_TRUE(card && (card->type & CardRow::kDefault) != 0);
    }
    for (const SkinRow& skin : data->skins) {
        SCOPED_TRACE(skin.id);
        const TankRow* tank = FindRow(data->tanks, &TankRow::id, skin.tank_id);
        // Stops the test, since the next line reads through the pointer.
        ASSERT_NE(tank, nullptr);
        EXPECT_THAT(tank->meshes, testing::Contains(skin.mesh_id));
        EXPECT_NE(FindRow(data->palettes, &PaletteRow::id, skin.palette_id), nullptr);
        EXPECT_NE(FindRow(data->cards, &CardRow::link_id, skin.id), nullptr);
    }
    for (const ChestRule& chest : data->rules.chests) {
        EXPECT_NE(FindRow(data->loots, &LootRow::type, chest.type), nullptr) << chest.name;
    }
}

TEST_F(SampleData, LaddersStartAtZeroAndAddUp) {
    const auto data = standIn->State().Data();
    for (const char* name : {"levelPlayers", "levelTanks"}) {
        const Json ladder = Json::Parse(data->tables.at(name).json);
        int64_t xp = 0;
        for (const Json& row : ladder.AsArray()) {
            // Each row holds the sum of the steps before it: steps of 100 and 150 give 0, 100 and
            // 250.
            EXPECT_EQ(row["xp"].AsInteger(), xp) << name;
            xp += row["xps"].AsInteger();
        }
    }
    uint32_t used = 0;
    // Adds the row's count before comparing, so unlike xp above the total includes the row itself:
    // counts of 2 and 4 give 2 and 6.
    for (const LevelCardRow& row : data->levelCards) EXPECT_EQ(row.used, used += row.count);
}

}  // namespace
}  // namespace hb::standin
