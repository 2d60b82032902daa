#pragma once

#include <random>

#include "standin/state/account.h"

namespace hb::standin {

/// A chest's contents as the client is sent them, with the balances after they were added.
struct OpenedChest {
    static constexpr int32_t kJustOpened = -4;

    std::string _id;
    uint8_t type = 0;
    int32_t open = kJustOpened;
    std::vector<CardStack> cards;
    uint32_t gold = 0;
    uint32_t gems = 0;
    uint32_t energy = 0;
};
HB_RECORD(OpenedChest, _id, type, open, cards, gold, gems, energy)

uint8_t DrawChestType(const Catalogue& catalogue, std::mt19937& random);

/// Draws the contents of a chest and adds them to the account: gold, cards for the tanks it can play and, with luck, a
/// skin that it lacks.
OpenedChest OpenChest(Account& account, uint8_t type, const Catalogue& catalogue, std::mt19937& random);

}  // namespace hb::standin
