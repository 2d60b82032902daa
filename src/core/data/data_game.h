#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/io/records.h"

namespace hb {

/// The games reply: whether the servers take this client, the versions of the tables, and the shop of the day.
struct DataGame {
    /// False: the servers take no players.
    bool active = false;
    /// The lowest client build accepted. 0 also means offline.
    int32_t build = 0;
    float iv = 0;
    /// The lowest application version accepted.
    float av = 0;
    /// The shop generation, which grows at each daily reset.
    int32_t gm = 0;
    /// The table versions. tables.h says which belongs to which table.
    int32_t tk = 0;
    int32_t ab = 0;
    int32_t sab = 0;
    int32_t sn = 0;
    int32_t pl = 0;
    int32_t lb = 0;
    int32_t an = 0;
    int32_t pf = 0;
    int32_t cd = 0;
    int32_t lp = 0;
    int32_t lt = 0;
    int32_t lc = 0;
    int32_t sp = 0;
    float secToReset = 0;
    /// Unix seconds.
    int32_t serverTimestamp = 0;
    /// The tanks that need no purchase.
    std::vector<uint8_t> freeToPlay = {};
    /// The card ids of the ability offers and of the skin offers.
    std::vector<uint16_t> cardInShop = {};
    std::vector<uint16_t> skinInShop = {};
    /// The news text.
    std::string notes = {};
    std::string msg = {};
};
HB_RECORD(DataGame, active, build, iv, av, gm, tk, ab, sab, sn, pl, lb, an, pf, cd, lp, lt, lc, sp, secToReset,
          serverTimestamp, freeToPlay, cardInShop, skinInShop, notes, msg)

}  // namespace hb
