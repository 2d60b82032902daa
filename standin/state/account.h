#pragma once

#include "standin/state/catalogue.h"

namespace hb::standin {

// The records below are both stored and sent, so their fields are named after the web API's keys.

/// A card that an account holds, or a stack of cards in a chest.
struct CardStack {
    uint16_t id = 0;
    uint32_t count = 0;
    uint32_t used = 0;
    uint32_t type = 0;
};
HB_RECORD(CardStack, id, count, used, type)

struct OwnTank {
    uint8_t tank_id = 0;
    uint32_t xp = 0;
    uint32_t wins = 0;
    uint32_t played = 0;
    uint32_t deaths = 0;
    uint32_t takedowns = 0;
    bool purchased = false;
};
HB_RECORD(OwnTank, tank_id, xp, wins, played, deaths, takedowns, purchased)

struct Chest {
    std::string _id;
    uint8_t type = 0;
    /// The Unix time from which it may be opened; 0 until its timer is started.
    int32_t open = 0;
};
HB_RECORD(Chest, _id, type, open)

struct AbilityTier {
    uint8_t id = 0;
    uint8_t tier = 0;
};
HB_RECORD(AbilityTier, id, tier)

/// One player's line of a battle's result. The amounts are gains.
struct ScoreLine {
    bool me = false;
    uint8_t tank_id = 0;
    uint32_t skin = 0;
    std::string username;
    uint32_t team = 0;
    uint16_t deaths = 0;
    uint16_t takedowns = 0;
    uint32_t damage = 0;
    uint32_t healing = 0;
    uint32_t xp = 0;
    uint32_t gold = 0;
    uint32_t gems = 0;
    uint8_t loot = 0;
    uint32_t bit = 0;
};
HB_RECORD(ScoreLine, me, tank_id, skin, username, team, deaths, takedowns, damage, healing, xp, gold, gems, loot, bit)

struct Battle {
    std::string id;
    std::vector<ScoreLine> stats;
    bool won = false;
    bool credited = false;
};
HB_RECORD(Battle, id, stats, won, credited)

/// What an account did during the current shop day.
struct ShopDay {
    int32_t number = 0;
    /// One card id for each copy bought.
    std::vector<uint16_t> bought;
    bool bountyTaken = false;
};
HB_RECORD(ShopDay, number, bought, bountyTaken)

/// Everything that is kept about one player.
struct Account {
    static constexpr uint32_t kDeveloper = 1U << 30;

    static Account Create(const Starter& starter, const Catalogue& catalogue);

    /// Both throw a Refusal when the balance is too small.
    void PayGold(uint32_t price);
    void PayGems(uint32_t price);

    /// Returns the stack that was gained.
    CardStack AddCards(const CardRow& card, uint32_t copies);
    void AddChest(uint8_t type);
    /// The record of a tank, created when it is first needed.
    OwnTank& Tank(uint8_t tankId);

    bool CanPlay(uint8_t tankId, const Catalogue& catalogue) const;
    uint32_t TankXp(uint8_t tankId) const;
    /// The tier of each of the tank's abilities, in the order of its loadout.
    std::vector<AbilityTier> Tiers(const TankRow& tank, const Catalogue& catalogue) const;
    /// A new id for a chest or an award.
    uint32_t NextSerial() { return ++lastSerial; }

    std::string id;
    /// The number by which the coordinator names the player.
    int32_t refId = 0;
    std::string username;
    uint32_t bit = 0;
    uint32_t xp = 0;
    uint32_t gold = 0;
    uint32_t gems = 0;
    uint32_t played = 0;
    /// Grows with every change of `cards`.
    int32_t cardsVersion = 1;
    uint32_t lastSerial = 0;
    std::vector<CardStack> cards;
    std::vector<OwnTank> tanks;
    std::vector<Chest> chests;
    /// The order ids of watched ads that are not claimed yet.
    std::vector<uint32_t> awards;
    /// The latest results, oldest first.
    std::vector<Battle> battles;
    ShopDay today;
};
HB_RECORD(Account, id, refId, username, bit, xp, gold, gems, played, cardsVersion, lastSerial, cards, tanks, chests,
          awards, battles, today)

}  // namespace hb::standin
