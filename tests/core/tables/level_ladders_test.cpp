/*
 * Checks how experience points and use counts are turned into ranks, titles, bar fill and card
 * tiers, and how an ability reply fills a tier list. Each test writes the static table of the
 * class it examines and then asks the lookups, so no test may count on rows left by another.
 */
#include <gmock/gmock.h>

#include "core/tables/my_ability_io.h"
#include "core/tables/tables.h"

namespace hb {
namespace {

using testing::ElementsAre;

// A threshold is exclusive: 100 xp is still rank 1 and 101 would be rank 2. Rank 2 has an empty
// title and shows the one below. At 150 xp the share is 50 / 200 = 0.25, and the expected fill is
// 0.075 + 0.85 * 0.25 = 0.2875; a full bar is 0.925.
TEST(LevelLadders, AThresholdBelongsToTheRankBelowWithItsTitleAndTheTopStaysTheTop) {
    LevelPlayerIO::data = {{1, "Recruit", 0, 100}, {2, "", 100, 200}, {3, "Major", 300, 0}};
    const struct {
        uint32_t xp;
        int rank, nextRank;
        float fill;
        const char* title;
    } cases[] = {
        {0, 1, 2, 0, "Recruit"},        {100, 1, 2, 0.925F, "Recruit"}, {150, 2, 3, 0.2875F, "Recruit"},
        {300, 2, 3, 0.925F, "Recruit"}, {301, 3, 3, 0.925F, "Major"},   {9999, 3, 3, 0.925F, "Major"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.xp);
        EXPECT_EQ(LevelPlayerIO::RankFromXp(expected.xp), expected.rank);
        EXPECT_EQ(LevelPlayerIO::DataFromXp(expected.xp).rank, expected.rank);
        EXPECT_EQ(LevelPlayerIO::DataFromXpNext(expected.xp).rank, expected.nextRank);
        EXPECT_FLOAT_EQ(LevelPlayerIO::FillrateFromXp(expected.xp), expected.fill);
        EXPECT_EQ(LevelPlayerIO::TitleFromXp(expected.xp), expected.title);
    }
}

TEST(LevelLadders, ATankTitleCarriesOnOverAbsentTitlesButNotOverEmptyOnes) {
    LevelTankIO::data = ReadJson<std::vector<DataLevelTank>>(Json::Parse(
        R"([{"xp":0}, {"xp":10,"title":"Bronze"}, {"xp":20}, {"xp":30,"title":""}, {"xp":40,"title":"Gold"}])"));
    std::vector<std::string> titles;
    // The row at 20 has no title and inherits "Bronze", while the row at 30 has an explicitly
    // empty one, which ends the inheritance.
    for (const uint32_t xp : {5, 15, 25, 35, 99}) titles.push_back(LevelTankIO::TitleFromXp(xp));
    EXPECT_THAT(titles, ElementsAre("", "Bronze", "Bronze", "", "Gold"));
}

TEST(LevelLadders, OddTablesGiveLevelOneAndAnEmptyBar) {
    using Rows = std::vector<DataLevelTank>;
    // The tables are empty, of a single row, starting above the asked 50 xp, and with steps of
    // zero, which must not be divided by.
    for (const Rows& rows : {Rows{}, Rows{{1, {}, 0, 10}}, Rows{{4, {}, 90, 10}, {5, {}, 100, 10}},
                             Rows{{1, {}, 0, 0}, {2, {}, 100, 0}}}) {
        EXPECT_EQ(ladder::Level(rows, 50), 1);
        EXPECT_EQ(ladder::Fillrate(rows, 50), 0);
        EXPECT_EQ(ladder::Title(rows, 50), "");
        EXPECT_LE(ladder::Current(rows, 50).xp, ladder::Next(rows, 50).xp);
    }
}

TEST(LevelLadders, CardTiers) {
    EXPECT_EQ(LevelCardIO::TierAt(5), 1);
    LevelCardIO::data = {{1, 10, 10}, {2, 20, 30}, {3, 40, 70}};
    std::vector<int> tiers;
    // Unlike xp thresholds, these are inclusive: 10 used cards already give tier 2, and 30 give
    // tier 3.
    for (const uint32_t used : {5, 10, 29, 30, 70}) tiers.push_back(LevelCardIO::TierAt(used));
    EXPECT_THAT(tiers, ElementsAre(1, 2, 2, 3, 3));
    // The steps add up the counts from the second row on: 0, 20, 20 + 40 = 60.
    EXPECT_THAT(ladder::TierSteps(LevelCardIO::data), ElementsAre(0, 20, 60));
}

TEST(MyAbilityIO, FillsOnlyTheElementsThatTheTierListHas) {
    LevelTankIO::data = {{1, {}, 0, 100}, {2, {}, 100, 100}, {3, {}, 200, 100}};
    const std::vector<uint8_t> abilities{60, 47, 50, 49, 42, 46, 1};
    const auto apply = [&](const std::string& body, size_t length) {
        // The filler 9 would show up wherever an element is left unwritten.
        std::vector<uint8_t> tiers(length, 9);
        MyAbilityIO::ApplyReply(body, abilities, tiers);
        return tiers;
    };
    EXPECT_THAT(apply("[]", 8), ElementsAre(1, 1, 1, 1, 1, 1, 0, 1));
    EXPECT_THAT(apply("[]", 2), ElementsAre(1, 1));
    // Id 47 is second in the ability list, so its tier lands at index 1. The last element is the
    // tank level, and 150 xp lies in the second row.
    EXPECT_THAT(apply(R"({"ability": [{"id": 47, "tier": 4}], "xp": 150})", 8), ElementsAre(0, 4, 0, 0, 0, 0, 0, 2));
}

}  // namespace
}  // namespace hb
