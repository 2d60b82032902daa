/*
 * Holds what a card purchase with gold answers, with fields that start at zero or empty until
 * read.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/data/data_player.h"
#include "platform/io/records.h"

namespace hb {

/// The reply of "/shopCard".
struct CardReply {
    uint32_t gold = 0;
    uint32_t gems = 0;
    uint32_t energy = 0;
    DataMyCards cards;
    int32_t gm = 0;
    std::string msg;
};
HB_RECORD(CardReply, gold, gems, energy, cards, gm, msg)

}  // namespace hb
