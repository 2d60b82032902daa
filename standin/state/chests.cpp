/*
 * Draws chest types and chest contents by weight. OpenChest sorts the catalogue's cards into gold,
 * usable abilities and missing skins in one pass, then draws from the last two pools and enters
 * each gain both in the account and in the list for the client. It leaves `account.chests` alone,
 * so taking the opened chest away is up to the caller.
 */
#include "standin/state/chests.h"

#include <functional>

#include "standin/state/refusal.h"

namespace hb::standin {
namespace {

/// The index of one of the items, each as likely as its weight says.
size_t DrawIndex(const auto& items, auto weightOf, std::mt19937& random) {
    std::vector<double> weights;
    for (const auto& item : items) weights.push_back(std::invoke(weightOf, item));
    // Weights are relative: 6, 3 and 1 come up 60, 30 and 10 percent of the time. An empty list
    // would still yield index 0, so callers must pass at least one item.
    return std::discrete_distribution<size_t>(weights.begin(), weights.end())(random);
}

/// Takes a card out of a pool that is not empty, rare ones less often.
const CardRow& TakeCard(std::vector<const CardRow*>& pool, const Catalogue& catalogue, std::mt19937& random) {
    const size_t index = DrawIndex(pool, [&](const CardRow* card) { return catalogue.RarityOf(*card).weight; }, random);
    // Refers to the catalogue's card, not to the pool's slot, so it stays valid after the erase.
    const CardRow& card = *pool[index];
    std::erase(pool, &card);
    return card;
}

}  // namespace

uint8_t DrawChestType(const Catalogue& catalogue, std::mt19937& random) {
    return catalogue.rules.chests[DrawIndex(catalogue.rules.chests, &ChestRule::weight, random)].type;
}

OpenedChest OpenChest(Account& account, uint8_t type, const Catalogue& catalogue, std::mt19937& random) {
    const ChestRule* rule = FindRow(catalogue.rules.chests, &ChestRule::type, type);
    if (!rule) throw Refusal("There is no such kind of chest.");

    std::vector<uint8_t> usable;
    for (const TankRow& tank : catalogue.tanks) {
        if (account.CanPlay(tank.id, catalogue))
            usable.insert(usable.end(), tank.abilities.begin(), tank.abilities.end());
    }

    OpenedChest chest;
    chest.type = type;
    std::vector<const CardRow*> abilities;
    std::vector<const CardRow*> skins;
    for (const CardRow& card : catalogue.cards) {
        if (card.IsCollectable(CardRow::kGold)) {
            chest.cards.push_back({card.id, rule->gold, 0, card.type});
            account.gold += rule->gold;
        } else if (card.IsCollectable(CardRow::kAbility) && std::ranges::count(usable, card.link_id) > 0) {
            abilities.push_back(&card);
        } else if (card.IsCollectable(CardRow::kSkin) && !FindRow(account.cards, &CardStack::id, card.id)) {
            skins.push_back(&card);
        }
    }
    // Each draw shrinks the pool, so no card comes twice: 4 stacks with 3 usable abilities left
    // give 3.
    for (uint32_t i = 0; i < rule->stacks && !abilities.empty(); ++i) {
        chest.cards.push_back(account.AddCards(TakeCard(abilities, catalogue, random), rule->copies));
    }
    // The remainder runs from 0 to 99, so 0 percent never gives a skin and 100 does whenever one
    // is lacking.
    if (!skins.empty() && random() % 100 < rule->skinPercent) {
        chest.cards.push_back(account.AddCards(TakeCard(skins, catalogue, random), 1));
    }

    chest.gold = account.gold;
    chest.gems = account.gems;
    return chest;
}

}  // namespace hb::standin
