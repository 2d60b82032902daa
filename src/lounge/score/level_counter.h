#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/tables/level_ladders.h"

namespace hb {

/// One level bar of the score summary while XP is counted into it. It walks the level table one row at a time, so a
/// step that crosses several levels raises the level on that many frames, and it stops at the table's last row.
template <class Row>
class LevelCounter {
public:
    /// The bar's fill while counting: never quite empty, and full at the top of the table.
    static constexpr float kFillStart = 0.065F;
    static constexpr float kFillSpan = 0.87F;

    LevelCounter() = default;
    LevelCounter(const std::vector<Row>& table, uint32_t startXp) : rows(&table), xp(startXp) {
        current = rows->empty() ? 0 : ladder::NextIndex(*rows, xp) - 1;
    }

    void Add(uint32_t amount) { xp += amount; }
    uint32_t Xp() const { return xp; }
    size_t CurrentIndex() const { return current; }
    bool AtTop() const { return !rows || current + 1 >= rows->size(); }
    Row Current() const { return rows && current < rows->size() ? (*rows)[current] : Row{}; }
    Row Next() const { return AtTop() ? Current() : (*rows)[current + 1]; }

    /// Moves to the next row when the XP has passed its threshold; at most one row a call.
    bool LevelUp() {
        if (AtTop() || xp <= Next().xp) return false;
        ++current;
        return true;
    }

    float Fill() const {
        if (AtTop()) return kFillStart + kFillSpan;
        const Row row = Current();
        if (row.xps == 0 || xp <= row.xp) return kFillStart;
        const float share = static_cast<float>(xp - row.xp) / static_cast<float>(row.xps);
        return kFillStart + kFillSpan * std::min(share, 1.0F);
    }

private:
    const std::vector<Row>* rows = nullptr;
    uint32_t xp = 0;
    size_t current = 0;
};

}  // namespace hb
