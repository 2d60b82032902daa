/*
 * Turns an xp, or a number of spent copies, into a rank, level, title or tier by scanning ordered
 * rows. The xp lookups share `NextIndex`, so rank, level and title change at the same point, just
 * above a threshold. Card tiers have a scan of their own that changes exactly on the limit.
 */
#include "core/tables/level_ladders.h"

namespace hb::ladder {
namespace {

template <class Row>
bool IsAtBottom(const std::vector<Row>& rows, uint32_t xp) {
    // With a first threshold of 50, an xp of 50 or less gives 1, whatever number row 0 carries.
    return rows.empty() || rows.front().xp >= xp;
}

}  // namespace

uint8_t Rank(const std::vector<DataLevelPlayer>& rows, uint32_t xp) {
    return IsAtBottom(rows, xp) ? 1 : Current(rows, xp).rank;
}

uint8_t Level(const std::vector<DataLevelTank>& rows, uint32_t xp) {
    return IsAtBottom(rows, xp) ? 1 : Current(rows, xp).level;
}

std::string Title(const std::vector<DataLevelPlayer>& rows, uint32_t xp) {
    // The title goes with the rank: an xp exactly on a threshold has not yet earned the title of the rank above.
    for (size_t i = NextIndex(rows, xp); i > 0; --i) {
        if (!rows[i - 1].title.empty()) return rows[i - 1].title;
    }
    return "";
}

std::string Title(const std::vector<DataLevelTank>& rows, uint32_t xp) {
    for (size_t i = NextIndex(rows, xp); i > 0; --i) {
        if (const auto& title = rows[i - 1].title) return *title;
    }
    return "";
}

uint8_t Tier(const std::vector<DataLevelCard>& rows, uint32_t used) {
    for (const DataLevelCard& row : rows) {
        // With `used` limits of 5 and 15, a card at 5 is already in the second row.
        if (row.used > used) return row.tier;
    }
    return rows.empty() ? 1 : rows.back().tier;
}

std::vector<int32_t> TierSteps(const std::vector<DataLevelCard>& rows) {
    std::vector<int32_t> steps(rows.size());
    // Row 0's own count is left out: counts of 1, 2 and 4 give steps of 0, 2 and 6.
    for (size_t i = 1; i < rows.size(); ++i) steps[i] = steps[i - 1] + rows[i].count;
    return steps;
}

}  // namespace hb::ladder
