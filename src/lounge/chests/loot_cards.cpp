#include "lounge/chests/loot_cards.h"

#include "core/tables/tables.h"
#include "platform/io/json.h"
#include "platform/ui/image.h"

namespace hb {
namespace {

constexpr float kDefaultPortraitY = 38;

}  // namespace

CardKind KindOf(const DataCard& card) {
    if (HasAny(card.type, TypeCard::Skin)) return CardKind::Skin;
    if (HasAny(card.type, TypeCard::Gold)) return CardKind::Gold;
    return CardKind::Ability;
}

std::optional<CardFrame> FrameOf(TypeCard type) {
    if (HasAny(type, TypeCard::Gold)) return CardFrame{"Textures/Cards/GoldCard", "Textures/Cards/Stars1"};
    if (HasAny(type, TypeCard::Common)) return CardFrame{"Textures/Cards/LootCardGreen", "Textures/Cards/Stars1"};
    if (HasAny(type, TypeCard::Rare))
        return CardFrame{"Textures/Cards/LootCardBlue", "Textures/Cards/Stars2", CardEffect::Rare};
    if (HasAny(type, TypeCard::Epic))
        return CardFrame{"Textures/Cards/LootCardPurple", "Textures/Cards/Stars3", CardEffect::Epic};
    if (HasAny(type, TypeCard::Legendary))
        return CardFrame{"Textures/Cards/LootCardOrange", "Textures/Cards/Stars4", CardEffect::Legendary};
    return std::nullopt;
}

void LoadAbilityPicture(Image& image, const DataCard& card) {
    const DataAbility* ability = FindRow(AbilityIO::data, &DataAbility::id, card.link_id);
    const std::string name = ability ? ability->image : card.image;
    if (!image.LoadSprite("Textures/Cards/" + name)) image.LoadSprite("Textures/Ability/" + name);
}

float SkinPortraitY(uint8_t tank_id) {
    static constexpr float kByTank[] = {39, 33, 43, 30, 60, 32, 34, 39};
    return tank_id >= 1 && tank_id <= std::size(kByTank) ? kByTank[tank_id - 1] : kDefaultPortraitY;
}

AbilityBarStart AbilityBarStartOf(const std::optional<DataMyCards>& own, uint32_t chestCount) {
    const uint8_t tier = own ? LevelCardIO::TierAt(own->used) : 1;
    const DataLevelCard* row = FindRow(LevelCardIO::data, &DataLevelCard::tier, tier);
    AbilityBarStart start{.needed = row ? row->count : 0U};
    if (own) {
        // The copies held before this chest, as the ability page counts them, whether or not any were ever spent: the
        // bar then counts the chest's own copies in, so that one chest goes on from where the one before it ended.
        const uint32_t before = own->count >= chestCount ? own->count - chestCount : 0;
        start.used = before >= own->used ? before - own->used : 0;
    }
    return start;
}

void AddToOwnCards(const std::vector<DataMyCards>& chestCards, std::vector<DataMyCards>& ownCards) {
    for (const DataMyCards& entry : chestCards) {
        // Gold goes into the wallet, which the chest's reply sets; it is no card that the player holds.
        if (HasAny(entry.type, TypeCard::Gold)) continue;
        if (DataMyCards* own = FindRow(ownCards, &DataMyCards::id, entry.id)) {
            own->count += entry.count;
        } else {
            ownCards.push_back(entry);
        }
    }
}

bool HasChestBalances(const Json& reply) { return reply.IsObject() && reply.Find("gold") && reply.Find("gems"); }

}  // namespace hb
