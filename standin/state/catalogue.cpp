/*
 * Loads the game's tables and rules from a folder and answers questions about them, such as the
 * day's offers or the tier of a card. Load keeps each table both as text with a version and, where
 * the code decides by it, as decoded rows. It refuses tables without rows and rules without the
 * needed entries, so later code can take a first or last element without checking.
 */
#include "standin/state/catalogue.h"

#include <fmt/format.h>

#include <fstream>
#include <random>
#include <sstream>

#include "standin/state/json_text.h"
#include "standin/state/secrets.h"

namespace hb::standin {
namespace {

/// Reads NAME.json into `value` and returns its text.
template <class T>
std::string ReadFile(const std::filesystem::path& folder, const std::string& name, T& value) {
    const std::filesystem::path path = folder / (name + ".json");
    const std::ifstream file(path);
    if (!file) throw std::runtime_error(fmt::format("Cannot read {}", path.string()));
    std::ostringstream text;
    text << file.rdbuf();
    try {
        value = Decode<T>(text.str());
    } catch (const std::exception& error) {
        // Adds the path to whatever decoding reports, so that a broken table can be traced to its
        // file.
        throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    }
    return text.str();
}

/// Positive, and small enough to leave room for the saves that raise it.
int32_t VersionOf(const std::string& text) {
    constexpr size_t kDigits = 7;
    // Seven hexadecimal digits reach at most 268435455, so the result lies between 1 and
    // 268435456, far below the limit of int32_t.
    return 1 + std::stoi(Digest(text).substr(0, kDigits), nullptr, 16);
}

/// Any row with an id, for the tables that are only served.
struct ServedRow {
    uint16_t id = 0;
};
HB_RECORD(ServedRow, id)

}  // namespace

Catalogue Catalogue::Load(const std::filesystem::path& folder) {
    Catalogue catalogue;
    const auto load = [&](const std::string& name, auto& rows) {
        const std::string text = ReadFile(folder, name, rows);
        if (rows.empty()) throw std::runtime_error(fmt::format("{}.json has no rows", (folder / name).string()));
        catalogue.tables[name] = {text, VersionOf(text)};
    };
    load("tanks", catalogue.tanks);
    load("skins", catalogue.skins);
    load("palettes", catalogue.palettes);
    load("cards", catalogue.cards);
    load("arenas", catalogue.arenas);
    load("shops", catalogue.shops);
    load("loots", catalogue.loots);
    load("levelPlayers", catalogue.levelPlayers);
    load("levelTanks", catalogue.levelTanks);
    load("levelCards", catalogue.levelCards);
    for (const char* name : {"abilities", "subAbilities", "prefabs"}) {
        // Decoded only for the checks in `load` and then dropped; the text and version stay in
        // `tables`.
        std::vector<ServedRow> rows;
        load(name, rows);
    }

    // A reference, so it shows what the next line reads into the catalogue.
    const Rules& rules = catalogue.rules;
    ReadFile(folder, "rules", catalogue.rules);
    if (rules.alwaysFree.empty() || rules.rarities.empty() || rules.chests.empty() || rules.seatFillers.empty()) {
        throw std::runtime_error("rules.json needs entries in alwaysFree, rarities, chests and seatFillers");
    }
    return catalogue;
}

DailyOffers Catalogue::OffersOf(int32_t shopDay) const {
    // Seeded by the day, so that the offers are the same for everyone and after a restart.
    std::mt19937 random(shopDay);
    const auto pickCards = [&](uint32_t kind, uint32_t count) {
        std::vector<uint16_t> ids;
        for (const CardRow& card : cards) {
            if (card.IsCollectable(kind)) ids.push_back(card.id);
        }
        std::ranges::shuffle(ids, random);
        // The smaller of the two sizes, since growing the list would fill it with ids of 0.
        ids.resize(std::min<size_t>(ids.size(), count));
        return ids;
    };

    DailyOffers offers;
    // Both picks draw from the same generator, so their order is part of the result: swapping them
    // would change a day's offers.
    offers.cardInShop = pickCards(CardRow::kAbility, rules.abilityOffers);
    offers.skinInShop = pickCards(CardRow::kSkin, rules.skinOffers);
    offers.freeToPlay = rules.alwaysFree;
    std::vector<uint8_t> others;
    for (const TankRow& tank : tanks) {
        if (tank.IsForEveryone() && std::ranges::count(rules.alwaysFree, tank.id) == 0) others.push_back(tank.id);
    }
    // One more tank takes its turn each day: with 5 others, day 12 adds index 2 and day 13 index
    // 3.
    if (!others.empty()) offers.freeToPlay.push_back(others[static_cast<size_t>(shopDay) % others.size()]);
    return offers;
}

const Rarity& Catalogue::RarityOf(const CardRow& card) const {
    for (const Rarity& rarity : rules.rarities) {
        // The type is a set of bits and the first match wins, so the order of the rarities
        // matters. A card that matches none gets the last one.
        if ((card.type & rarity.type) != 0) return rarity;
    }
    return rules.rarities.back();
}

uint32_t Catalogue::DefaultSkinOf(uint8_t tankId) const {
    const TankRow* tank = FindRow(tanks, &TankRow::id, tankId);
    const SkinRow* skin = tank ? FindRow(skins, &SkinRow::id, tank->skin_id) : nullptr;
    return skin ? skin->Packed() : 0;
}

const LevelCardRow& Catalogue::TierAt(uint32_t used) const {
    for (const LevelCardRow& row : levelCards) {
        // A row's `used` is where its tier ends, so rows must ascend. With rows at 10 and 30, 9
        // copies give the first row and 10 the second, which also serves everything from 30 up.
        if (row.used > used) return row;
    }
    return levelCards.back();
}

uint8_t Catalogue::TankLevelAt(uint32_t xp) const {
    uint8_t level = 1;
    // As in the client, an xp exactly on a threshold is still the lower level.
    for (const LevelTankRow& row : levelTanks) {
        // The last row passed decides, so rows must ascend here too. With level 2 at 100 and level
        // 3 at 250, an xp of 100 gives 1, 101 gives 2 and 300 gives 3.
        if (xp > row.xp) level = row.level;
    }
    return level;
}

}  // namespace hb::standin
