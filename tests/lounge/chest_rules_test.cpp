/*
 * Pins the rules behind chests and loot cards: names and pictures of the kinds, timer texts, card
 * frames, merging new cards into the player's own, and the age labels of the wealth page. Most
 * checks call free or static functions with plain values, so no application is created. Those that
 * depend on state set it first: the level table for the card bar, and the server timestamp with
 * its time of arrival for the remaining time.
 */
#include <gmock/gmock.h>

#include "core/data/data.h"
#include "core/login/login.h"
#include "core/tables/tables.h"
#include "lounge/chests/chest_kinds.h"
#include "lounge/chests/loot_cards.h"
#include "lounge/chests/my_loot_slots.h"
#include "lounge/wealth/text_time_ago.h"
#include "platform/async/clock.h"
#include "platform/io/json.h"

namespace hb {
namespace {

// A kind is exactly one bit. 3 has two bits set and 128 has a bit without a name, so both fall
// back to Original.
TEST(ChestRules, KindsAreNamedByTheirBitAndAnyOtherIsOriginal) {
    const std::vector<std::pair<uint8_t, std::string>> cases = {
        {1, "Bronze"},     {2, "Silver"},     {4, "Gold"},     {8, "Platinum"}, {16, "Rhodium"},
        {32, "Uptainium"}, {64, "Zentanium"}, {3, "Original"}, {0, "Original"}, {128, "Original"}};
    for (const auto& [type, name] : cases) EXPECT_EQ(ChestName(type), name) << int(type);
    EXPECT_EQ(ChestPicture(16), "Textures/Shop/Rhodium");
}

// Seconds are rounded down, so 150 reads as 2 minutes. A whole number of hours keeps the blank
// after the unit, and the comparison is exact.
TEST(ChestRules, TimerCaptionsReadInHoursAndMinutes) {
    const std::vector<std::pair<uint32_t, std::string>> cases = {{59, "now"},
                                                                 {60, "In 1 minute"},
                                                                 {150, "In 2 minutes"},
                                                                 {3600, "In 1 hour "},
                                                                 {4500, "In 1 hour 15 minutes"},
                                                                 {7200, "In 2 hours "}};
    for (const auto& [seconds, caption] : cases) EXPECT_EQ(MyLootSlots::SetTime(seconds), caption) << seconds;
}

// The value is signed because the sign decides: 0 still reads as 0s, and only a negative rest
// turns into the open caption.
TEST(ChestRules, CountdownReadsOpenOnceTheTimeHasPassed) {
    const std::vector<std::pair<int32_t, std::string>> cases = {{7500, "2h 5m"},
                                                                {3600, "1h 0m"},
                                                                {59, "59s"},
                                                                {61, "1m 1s"},
                                                                {187, "3m 7s"},
                                                                {0, "0s"},
                                                                {-1, "<color=orange>Open</color>"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(MyLootSlots::CountdownText(seconds), text) << seconds;
}

TEST(ChestRules, RemainingTimeCountsFromTheReplyThatBroughtTheServerClock) {
    // The virtual clock keeps real time spent in the test out of the sums below.
    Clock::UseVirtual();
    Data::game.serverTimestamp = 1'000'000;
    // The application has run for an hour before that reply; only the ten seconds since it count.
    Login::serverTimestampReceivedMs = Clock::Milliseconds() - 10'000;
    // 100 seconds lie between the two server times, 10 have passed since the reply and 3 are added
    // on top, which leaves 93. The next check gives -107 by the same sum.
    EXPECT_EQ(MyLootSlots::SecondsUntil(1'000'100), 100 - 10 + 3);
    EXPECT_LT(MyLootSlots::SecondsUntil(1'000'000 - 100), 0);
}

// Gold decides before any rarity, and among rarities the lowest wins, so Common with Epic gets the
// green frame. A card with neither has no frame at all. The kind has its own order, in which Skin
// comes before Gold.
TEST(ChestRules, FramesFollowGoldThenRarityFromCommonUp) {
    EXPECT_EQ(FrameOf(TypeCard::Gold | TypeCard::Legendary)->frame, "Textures/Cards/GoldCard");
    EXPECT_EQ(FrameOf(TypeCard::Common | TypeCard::Epic)->frame, "Textures/Cards/LootCardGreen");
    const auto legendary = FrameOf(TypeCard::Legendary | TypeCard::Ability);
    EXPECT_EQ(legendary->stars, "Textures/Cards/Stars4");
    EXPECT_EQ(legendary->effect, CardEffect::Legendary);
    EXPECT_FALSE(FrameOf(TypeCard::Ability).has_value());
    EXPECT_EQ(KindOf({.type = TypeCard::Skin | TypeCard::Gold}), CardKind::Skin);
    EXPECT_EQ(KindOf({.type = TypeCard::Gold}), CardKind::Gold);
    EXPECT_EQ(KindOf({.type = TypeCard::Rare}), CardKind::Ability);
}

TEST(ChestRules, AnOwnedCardGrowsAndTheBarStartsFromTheCopiesHeldBefore) {
    // The used column is a running total: 10 for the first tier, then 10 + 20 = 30.
    LevelCardIO::data = {{.tier = 1, .count = 10, .used = 10}, {.tier = 2, .count = 20, .used = 30}};
    std::vector<DataMyCards> own = {{.id = 7, .count = 10, .used = 3}};
    // Id 7 is already owned and grows to 10 + 4, id 9 is appended, and the 50 gold leave the list
    // alone.
    AddToOwnCards({{.id = 7, .count = 4}, {.id = 9, .count = 2}, {.id = 3, .count = 50, .type = TypeCard::Gold}}, own);
    ASSERT_EQ(own.size(), 2U) << "gold is no card";
    EXPECT_EQ(own[0].count, 14U);
    EXPECT_EQ(own[1].count, 2U);

    // The bar starts at the copies held before this chest: 14 received, less 3 used, less the 4
    // just added, makes 7.
    const AbilityBarStart owned = AbilityBarStartOf(own[0], 4);
    EXPECT_EQ(owned.used, 7U);
    EXPECT_EQ(owned.needed, 10U);
    // A new card starts from an empty bar.
    EXPECT_EQ(AbilityBarStartOf(own[1], 2).used, 0U);
    // Without an own card the cost of the first tier applies.
    EXPECT_EQ(AbilityBarStartOf(std::nullopt, 2).needed, 10U);
    // A card never upgraded (a tank's the player does not own, say) goes on from the copies of the chests before.
    AddToOwnCards({{.id = 9, .count = 4}}, own);
    EXPECT_EQ(AbilityBarStartOf(own[1], 4).used, 2U);
    // Spent more than held never wraps round.
    EXPECT_EQ(AbilityBarStartOf(DataMyCards{.id = 7, .count = 2, .used = 5}, 1).used, 0U);
    // The table is shared, so it is emptied again here; with no rows to look up, the cost is 0.
    LevelCardIO::data.clear();
    EXPECT_EQ(AbilityBarStartOf(std::nullopt, 2).needed, 0U);
}

// A gold balance of 0 still counts, since presence matters and not the amount. An id with cards
// but no balances is refused, as is an array.
TEST(ChestRules, OnlyARepliedChestWithBalancesCounts) {
    EXPECT_TRUE(HasChestBalances(Json::Parse(R"({"_id": "a", "gold": 0, "gems": 3, "cards": []})")));
    EXPECT_FALSE(HasChestBalances(Json::Parse(R"({})")));
    EXPECT_FALSE(HasChestBalances(Json::Parse(R"({"_id": "a", "cards": []})")));
    EXPECT_FALSE(HasChestBalances(Json::Parse("[]")));
}

TEST(TimeAgo, RendersTheTwoLargestUnitsAndWhenToLookAgain) {
    struct Case {
        int64_t ageMs;
        std::string text;
        std::optional<int> refresh;
        /// The next rendering falls where the age is a whole number of refreshes.
        std::optional<int64_t> refreshInMs;
    };
    constexpr int64_t kDay = 86'400'000;
    // The wait is the refresh less the age modulo the refresh: 3,671,000 ms is 11,000 past a
    // multiple of 30,000, leaving 19,000. An age of -5 waits 5 ms to reach zero. Units that are
    // zero are skipped, 45 days read as a month of 30 and 15 more, and at 400 days no further
    // refresh is planned.
    const std::vector<Case> cases = {{-5, "A moment ago", 15, 5},
                                     {0, "A moment ago", 15, 15'000},
                                     {59'999, "A moment ago", 15, 1},
                                     {60'000, "1min ago", 15, 15'000},
                                     {3'600'000, "1h ago", 30, 30'000},
                                     {3'660'000, "1h 1min ago", 30, 30'000},
                                     {3'671'000, "1h 1min ago", 30, 19'000},
                                     {kDay, "1d ago", 900, 900'000},
                                     {3 * kDay + 4 * 3'600'000 + 1, "3d 4h ago", 900, 899'999},
                                     {45 * kDay, "1month 15d ago", 3600, 3'600'000},
                                     {400 * kDay, "1year 1month ago", std::nullopt, std::nullopt}};
    for (const Case& c : cases) {
        const TimeAgoLabel label = TimeAgoLabel::Of(c.ageMs);
        EXPECT_EQ(label.text, c.text) << c.ageMs;
        EXPECT_EQ(label.refreshSeconds, c.refresh) << c.ageMs;
        EXPECT_EQ(label.refreshInMs, c.refreshInMs) << c.ageMs;
    }
}

}  // namespace
}  // namespace hb
