#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/data/data_catalogue.h"
#include "core/data/data_player.h"

namespace hb {

class Image;
class Json;

/// The rules by which a chest's cards are shown.

enum class CardKind : uint8_t { Ability, Gold, Skin };
enum class CardEffect : uint8_t { None, Rare, Epic, Legendary };

struct CardFrame {
    std::string frame;
    std::string stars;
    CardEffect effect = CardEffect::None;
};

inline constexpr const char* kGoldCardPicture = "Textures/Shop/Gold05";

/// Skin before gold, and anything else is an ability.
CardKind KindOf(const DataCard& card);
/// By gold, then rarity from common up; none for a card of none of these.
std::optional<CardFrame> FrameOf(TypeCard type);
/// The ability's own picture, else the card's. A card picture is looked for first, then the ability's icon.
void LoadAbilityPicture(Image& image, const DataCard& card);
/// How high the tank stands on a skin card.
float SkinPortraitY(uint8_t tank_id);

/// Where an ability card's bar starts: copies towards the next upgrade, and the copies that upgrade needs.
struct AbilityBarStart {
    uint32_t used = 0;
    uint32_t needed = 0;
};
/// `own` is the player's entry, which already holds the `chestCount` copies of the chest.
AbilityBarStart AbilityBarStartOf(const std::optional<DataMyCards>& own, uint32_t chestCount);

/// Adds a chest's cards to the player's: new cards are appended, owned ones grow by the chest's quantity. Gold is
/// left out.
void AddToOwnCards(const std::vector<DataMyCards>& chestCards, std::vector<DataMyCards>& ownCards);

/// Whether a chest reply carries the player's new balances. One without them would empty the wallet.
bool HasChestBalances(const Json& reply);

}  // namespace hb
