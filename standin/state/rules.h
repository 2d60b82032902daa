#pragma once

// The layout of standin/data/rules.json: what the services decide by, and the client is never sent.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/io/records.h"

namespace hb::standin {

/// A card has the first rarity whose `type` bit it carries, and otherwise the last of the list.
struct Rarity {
    uint32_t type = 0;
    uint32_t skinGold = 0;
    /// How often such a card is drawn for a chest, compared with the others.
    uint32_t weight = 0;
};
HB_RECORD(Rarity, type, skinGold, weight)

struct ChestRule {
    uint8_t type = 0;
    /// The picture name by which a shop row sells this chest.
    std::string name;
    /// How often a match earns this chest, compared with the others.
    uint32_t weight = 0;
    /// Gold, dealt as a card. A chest holds no gems, which the chest page has no card for.
    uint32_t gold = 0;
    /// The number of different ability cards, and the copies of each.
    uint32_t stacks = 0;
    uint32_t copies = 0;
    uint32_t skinPercent = 0;
};
HB_RECORD(ChestRule, type, name, weight, gold, stacks, copies, skinPercent)

struct Reward {
    uint32_t xp = 0;
    uint32_t gold = 0;
    uint32_t gems = 0;
};
HB_RECORD(Reward, xp, gold, gems)

struct Rewards {
    Reward played;
    Reward won;
    Reward takedown;
};
HB_RECORD(Rewards, played, won, takedown)

/// What a newly created account of one kind owns.
struct Starter {
    std::string kind;
    uint32_t bit = 0;
    uint32_t xp = 0;
    uint32_t gold = 0;
    uint32_t gems = 0;
    std::vector<uint8_t> tanks;
    /// Copies of every ability card.
    uint32_t cardCopies = 0;
    std::vector<uint16_t> skins;
    std::vector<uint8_t> chests;
};
HB_RECORD(Starter, kind, bit, xp, gold, gems, tanks, cardCopies, skins, chests)

/// Somebody who is always in the lounge, so that one person can try parties and chat.
struct ScriptedPlayer {
    std::string name;
    uint8_t tank_id = 0;
    /// Whether party invitations are accepted.
    bool accepts = false;
    /// What the player says in the chat.
    std::string line;
};
HB_RECORD(ScriptedPlayer, name, tank_id, accepts, line)

struct Rules {
    std::string notes;
    /// One more tank is free each day.
    std::vector<uint8_t> alwaysFree;
    uint32_t abilityOffers = 0;
    uint32_t skinOffers = 0;
    /// The price of an ability card by the copies already bought today. The client shows the same ladder.
    std::vector<uint32_t> abilityGold;
    std::vector<Rarity> rarities;
    uint32_t chestSlots = 0;
    uint8_t bountyChest = 0;
    uint8_t adChest = 0;
    std::vector<ChestRule> chests;
    Rewards rewards;
    std::vector<Starter> starters;
    std::vector<ScriptedPlayer> scriptedPlayers;
    /// Names for the scripted players that fill a match's empty seats.
    std::vector<std::string> seatFillers;
};
HB_RECORD(Rules, notes, alwaysFree, abilityOffers, skinOffers, abilityGold, rarities, chestSlots, bountyChest, adChest,
          chests, rewards, starters, scriptedPlayers, seatFillers)

}  // namespace hb::standin
