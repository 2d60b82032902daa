#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/catalogue_flags.h"
#include "platform/io/records.h"

namespace hb {

/// One owned card, or one entry of a chest.
struct DataMyCards {
    uint16_t id = 0;
    uint32_t count = 0;
    uint32_t used = 0;
    TypeCard type = {};
    std::string msg = {};
};
HB_RECORD(DataMyCards, id, count, used, type, msg)

/// The whole of "myCards".
struct DataMyCard {
    std::vector<DataMyCards> cards = {};
    bool adsInShop = false;
    /// What was bought today of the offer at the same place in the game record.
    std::vector<int32_t> cardInShop = {};
    std::vector<bool> skinInShop = {};
    /// The shop generation that those purchases belong to.
    int32_t gm = 0;
    std::string msg = {};
};
HB_RECORD(DataMyCard, cards, adsInShop, cardInShop, skinInShop, gm, msg)

/// A row of "myLoots": one owned chest.
struct DataMyLoot {
    std::string _id = {};
    uint8_t type = 0;
    /// 0 while locked, else the Unix time from which it can be opened.
    int32_t open = 0;
    std::vector<DataMyCards> cards = {};
    uint32_t gold = 0;
    uint32_t gems = 0;
    uint32_t energy = 0;
    std::string msg = {};
};
HB_RECORD(DataMyLoot, _id, type, open, cards, gold, gems, energy, msg)

/// A row of "myTanks".
struct DataMyTank {
    uint8_t tank_id = 0;
    uint32_t xp = 0;
    uint32_t wins = 0;
    uint32_t played = 0;
    uint32_t deaths = 0;
    uint32_t takedowns = 0;
    bool purchased = false;
    std::string msg = {};
};
HB_RECORD(DataMyTank, tank_id, xp, wins, played, deaths, takedowns, purchased, msg)

/// The tier reached with one ability.
struct DataAbilityTier {
    uint8_t id = 0;
    uint8_t tier = 0;
};
HB_RECORD(DataAbilityTier, id, tier)

/// The reply of "/myTanks" for one tank.
struct DataMyTankXpAbility {
    std::vector<DataAbilityTier> ability = {};
    uint32_t xp = 0;
};
HB_RECORD(DataMyTankXpAbility, ability, xp)

/// A chest with all of its contents.
struct DataLootBox {
    std::string name = {};
    int32_t gold = 0;
    int32_t gems = 0;
    int32_t energy = 0;
    std::vector<DataMyCard> card = {};
    int32_t xp = 0;
    std::string msg = {};
};
HB_RECORD(DataLootBox, name, gold, gems, energy, card, xp, msg)

}  // namespace hb
