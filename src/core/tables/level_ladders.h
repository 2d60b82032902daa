#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/data_levels.h"

/// The lookups over the three level tables, shared by the game's loaders and the administrator's.
///
/// Rows are ordered by `xp`. An xp exactly on a threshold still belongs to the row below it, and an xp beyond the last
/// threshold belongs to the last row. An empty table gives level 1, an empty bar, no title and a default row.
namespace hb::ladder {

/// A bar is never drawn quite empty or quite full.
inline constexpr float kFillStart = 0.075F;
inline constexpr float kFillSpan = 0.85F;

/// The first row from row 1 whose threshold is at or above the xp; the row count when there is none.
template <class Row>
size_t NextIndex(const std::vector<Row>& rows, uint32_t xp) {
    for (size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].xp >= xp) return i;
    }
    return rows.size();
}

template <class Row>
Row Current(const std::vector<Row>& rows, uint32_t xp) {
    return rows.empty() ? Row{} : rows[NextIndex(rows, xp) - 1];
}

/// The row being worked towards. At the top of the ladder that is the last row again.
template <class Row>
Row Next(const std::vector<Row>& rows, uint32_t xp) {
    return rows.empty() ? Row{} : rows[std::min(NextIndex(rows, xp), rows.size() - 1)];
}

template <class Row>
float Fillrate(const std::vector<Row>& rows, uint32_t xp) {
    if (xp == 0 || rows.size() < 2) return 0;
    const size_t next = NextIndex(rows, xp);
    if (next == rows.size()) return kFillStart + kFillSpan;
    const Row& row = rows[next - 1];
    if (xp < row.xp || row.xps == 0) return 0;
    return kFillSpan / static_cast<float>(row.xps) * static_cast<float>(xp - row.xp) + kFillStart;
}

uint8_t Rank(const std::vector<DataLevelPlayer>& rows, uint32_t xp);
uint8_t Level(const std::vector<DataLevelTank>& rows, uint32_t xp);

/// The title of the nearest titled row at or below the rank that the xp gives; empty when there is none.
std::string Title(const std::vector<DataLevelPlayer>& rows, uint32_t xp);
/// The nearest title at or below the current row, even an empty one; empty when there is none.
std::string Title(const std::vector<DataLevelTank>& rows, uint32_t xp);

/// The tier of a card of which `used` copies have been spent.
uint8_t Tier(const std::vector<DataLevelCard>& rows, uint32_t used);
/// For each row, the copies needed to get there from row 0.
std::vector<int32_t> TierSteps(const std::vector<DataLevelCard>& rows);

}  // namespace hb::ladder
