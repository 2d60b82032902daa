/*
 * Builds an account from a starter set and changes its balances, cards, chests and tank records.
 * Rows are looked up by id before one is appended, so a card keeps a single stack and a tank a
 * single record. Changes are made in memory; storing them is up to the caller.
 */
#include "standin/state/account.h"

#include <fmt/format.h>

#include "standin/state/refusal.h"

namespace hb::standin {

Account Account::Create(const Starter& starter, const Catalogue& catalogue) {
    Account account;
    account.bit = starter.bit;
    account.xp = starter.xp;
    account.gold = starter.gold;
    account.gems = starter.gems;
    for (const uint8_t tankId : starter.tanks) account.Tank(tankId).purchased = true;
    for (const uint8_t type : starter.chests) account.AddChest(type);
    for (const CardRow& card : catalogue.cards) {
        // Without the check on cardCopies, a starter with 0 copies would hold empty stacks.
        if ((card.type & CardRow::kAbility) != 0 && starter.cardCopies > 0) account.AddCards(card, starter.cardCopies);
        if (std::ranges::count(starter.skins, card.id) > 0) account.AddCards(card, 1);
    }
    return account;
}

void Account::PayGold(uint32_t price) {
    // Checked first because the balance is unsigned: paying 50 out of 30 would wrap round to a
    // huge sum. A price equal to the balance is accepted.
    if (gold < price) throw Refusal(fmt::format("Not enough gold: that costs {} and you have {}.", price, gold));
    gold -= price;
}

void Account::PayGems(uint32_t price) {
    if (gems < price) throw Refusal(fmt::format("Not enough gems: that costs {} and you have {}.", price, gems));
    gems -= price;
}

CardStack Account::AddCards(const CardRow& card, uint32_t copies) {
    // Holds the new copies, not the total: adding 5 to a stack of 10 leaves 15 in the account and
    // returns 5.
    const CardStack gained{card.id, copies, 0, card.type};
    if (CardStack* held = FindRow(cards, &CardStack::id, card.id)) {
        held->count += copies;
    } else {
        cards.push_back(gained);
    }
    ++cardsVersion;
    return gained;
}

void Account::AddChest(uint8_t type) { chests.push_back({fmt::format("chest{}", NextSerial()), type, 0}); }

OwnTank& Account::Tank(uint8_t tankId) {
    // The reference points into `tanks`, so a later call that appends a record can invalidate it.
    if (OwnTank* tank = FindRow(tanks, &OwnTank::tank_id, tankId)) return *tank;
    return tanks.emplace_back(OwnTank{.tank_id = tankId});
}

bool Account::CanPlay(uint8_t tankId, const Catalogue& catalogue) const {
    // Looked up without Tank(), so that asking creates no record.
    const OwnTank* tank = FindRow(tanks, &OwnTank::tank_id, tankId);
    return (tank && tank->purchased) || std::ranges::count(catalogue.OffersOf(today.number).freeToPlay, tankId) > 0;
}

uint32_t Account::TankXp(uint8_t tankId) const {
    const OwnTank* tank = FindRow(tanks, &OwnTank::tank_id, tankId);
    return tank ? tank->xp : 0;
}

std::vector<AbilityTier> Account::Tiers(const TankRow& tank, const Catalogue& catalogue) const {
    std::vector<AbilityTier> tiers;
    for (const uint8_t abilityId : tank.abilities) {
        // An ability's card has the ability's id.
        const CardStack* card = FindRow(cards, &CardStack::id, abilityId);
        // An ability without a card counts as 0 used copies.
        tiers.push_back({abilityId, catalogue.TierAt(card ? card->used : 0).tier});
    }
    return tiers;
}

}  // namespace hb::standin
