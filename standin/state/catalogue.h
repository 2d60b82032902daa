#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "standin/state/rows.h"
#include "standin/state/rules.h"

namespace hb::standin {

/// What is on offer for one shop day.
struct DailyOffers {
    std::vector<uint8_t> freeToPlay;
    std::vector<uint16_t> cardInShop;
    std::vector<uint16_t> skinInShop;
};

/// The game data: every table as it is served, and the rows and rules that the stand-in decides by.
struct Catalogue {
    struct Table {
        std::string json;
        /// Follows the file's content, so that clients drop their cached copy after an edit by hand too.
        int32_t version = 0;
    };

    /// Throws std::runtime_error, naming the file, when one is missing or does not fit.
    static Catalogue Load(const std::filesystem::path& folder);

    DailyOffers OffersOf(int32_t shopDay) const;
    const Rarity& RarityOf(const CardRow& card) const;
    uint32_t DefaultSkinOf(uint8_t tankId) const;
    /// The row of the tier that this many spent copies have reached.
    const LevelCardRow& TierAt(uint32_t used) const;
    uint8_t TankLevelAt(uint32_t xp) const;

    std::map<std::string, Table> tables;
    Rules rules;
    std::vector<TankRow> tanks;
    std::vector<SkinRow> skins;
    std::vector<PaletteRow> palettes;
    std::vector<CardRow> cards;
    std::vector<ArenaRow> arenas;
    std::vector<ShopRow> shops;
    std::vector<LootRow> loots;
    std::vector<LevelPlayerRow> levelPlayers;
    std::vector<LevelTankRow> levelTanks;
    std::vector<LevelCardRow> levelCards;
};

}  // namespace hb::standin
