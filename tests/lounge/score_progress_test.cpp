#include <gmock/gmock.h>

#include "lounge/score/level_counter.h"

namespace hb {
namespace {

// Rows begin above their `xp` and span `xps`: 0-100, 100-150, 150-400, and the top row from 400.
const std::vector<DataLevelTank> kLevels = {
    {.level = 1, .title = "Rookie", .xp = 0, .xps = 100},
    {.level = 2, .xp = 100, .xps = 50},
    {.level = 3, .title = "Veteran", .xp = 150, .xps = 250},
    {.level = 4, .xp = 400, .xps = 0},
};

/// Adds the XP as the summary does, then runs frames until nothing more rises; gives the rows reached, frame by frame.
std::vector<size_t> LevelsAfter(uint32_t start, uint32_t added) {
    LevelCounter counter(kLevels, start);
    counter.Add(added);
    std::vector<size_t> reached;
    while (counter.LevelUp()) reached.push_back(counter.CurrentIndex());
    return reached;
}

TEST(ScoreProgress, LevelsRiseOneRowAFrameAndStopAtTheTop) {
    struct Case {
        uint32_t start, added;
        std::vector<size_t> reached;
    };
    const std::vector<Case> cases = {
        {0, 66, {}},         // inside the first row
        {50, 50, {}},        // exactly on a threshold still belongs below it
        {90, 66, {1, 2}},    // one step over two thresholds: two frames, no row skipped
        {140, 600, {2, 3}},  // past the last threshold: the top row, and no further
        {500, 66, {}},       // already at the top: never a level-up
    };
    for (const Case& c : cases) EXPECT_EQ(LevelsAfter(c.start, c.added), c.reached) << c.start << " + " << c.added;
}

TEST(ScoreProgress, FillFollowsTheCurrentRowAndIsFullAtTheTop) {
    LevelCounter counter(kLevels, 100);
    EXPECT_FLOAT_EQ(counter.Fill(), 0.065F + 0.87F) << "a threshold fills the row below it";
    counter.Add(25);
    counter.LevelUp();
    EXPECT_FLOAT_EQ(counter.Fill(), 0.065F + 0.87F * 0.5F);
    // Before the catch-up the share is over a whole row; it never draws past full.
    counter.Add(200);
    EXPECT_FLOAT_EQ(counter.Fill(), 0.065F + 0.87F);
    counter.LevelUp();
    EXPECT_FLOAT_EQ(counter.Fill(), 0.065F + 0.87F * 0.7F);
    counter.Add(1000);
    counter.LevelUp();
    // The top row spans nothing: full, with no division by zero.
    EXPECT_TRUE(counter.AtTop());
    EXPECT_FLOAT_EQ(counter.Fill(), 0.065F + 0.87F);
}

TEST(ScoreProgress, AnEmptyTableNeverRises) {
    const std::vector<DataLevelTank> none;
    LevelCounter counter(none, 0);
    counter.Add(500);
    EXPECT_FALSE(counter.LevelUp());
    EXPECT_EQ(counter.Current().level, 0);
}

}  // namespace
}  // namespace hb
