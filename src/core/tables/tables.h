#pragma once

#include <algorithm>
#include <utility>

#include "core/data/data_abilities.h"
#include "core/data/data_arenas.h"
#include "core/data/data_catalogue.h"
#include "core/data/data_player.h"
#include "core/tables/get_json.h"
#include "core/tables/level_ladders.h"

namespace hb {

/// The first row whose field has this value, or null: `FindRow(MyTankIO::data, &DataMyTank::tank_id, id)`.
template <class Rows, class Field, class Value>
auto* FindRow(Rows& rows, Field field, const Value& value) {
    const auto found = std::ranges::find(rows, value, field);
    return found == rows.end() ? nullptr : &*found;
}

/// A copy of the first row with this id, or an all-zero row: `RowById(TankIO::data, id)`.
template <class Row>
Row RowById(const std::vector<Row>& rows, int64_t id) {
    const Row* row = FindRow(rows, &Row::id, id);
    return row ? *row : Row{};
}

// The game data: cached on the device under the versions of the game record.

class AbilityIO : public GetJSON<std::vector<DataAbility>> {
public:
    AbilityIO() : GetJSON("abilities", &DataGame::ab) {}
};

class SubAbilityIO : public GetJSON<std::vector<DataSubAbility>> {
public:
    SubAbilityIO() : GetJSON("subAbilities", &DataGame::sab) {}
};

class ArenaIO : public GetJSON<std::vector<DataArena>> {
public:
    ArenaIO() : GetJSON("arenas", &DataGame::an) {}
};

class PrefabIO : public GetJSON<std::vector<DataPrefab>> {
public:
    PrefabIO() : GetJSON("prefabs", &DataGame::pf) {}
};

class CardIO : public GetJSON<std::vector<DataCard>> {
public:
    CardIO() : GetJSON("cards", &DataGame::cd) {}
};

class LootIO : public GetJSON<std::vector<DataLoot>> {
public:
    LootIO() : GetJSON("loots", &DataGame::lb) {}
};

class PaletteIO : public GetJSON<std::vector<DataPalette>> {
public:
    PaletteIO() : GetJSON("palettes", &DataGame::pl) {}
};

class ShopIO : public GetJSON<std::vector<DataShop>> {
public:
    ShopIO() : GetJSON("shops", &DataGame::sp) {}
};

class SkinIO : public GetJSON<std::vector<DataSkin>> {
public:
    SkinIO() : GetJSON("skins", &DataGame::sn) {}
};

class TankIO : public GetJSON<std::vector<DataTank>> {
public:
    TankIO() : GetJSON("tanks", &DataGame::tk) {}
};

class LevelPlayerIO : public GetJSON<std::vector<DataLevelPlayer>> {
public:
    LevelPlayerIO() : GetJSON("levelPlayers", &DataGame::lp) {}

    static uint8_t RankFromXp(uint32_t xp) { return ladder::Rank(data, xp); }
    static float FillrateFromXp(uint32_t xp) { return ladder::Fillrate(data, xp); }
    static DataLevelPlayer DataFromXp(uint32_t xp) { return ladder::Current(data, xp); }
    static DataLevelPlayer DataFromXpNext(uint32_t xp) { return ladder::Next(data, xp); }
    static std::string TitleFromXp(uint32_t xp) { return ladder::Title(data, xp); }
};

class LevelTankIO : public GetJSON<std::vector<DataLevelTank>> {
public:
    LevelTankIO() : GetJSON("levelTanks", &DataGame::lt) {}

    static uint8_t LevelFromXp(uint32_t xp) { return ladder::Level(data, xp); }
    static float FillrateFromXp(uint32_t xp) { return ladder::Fillrate(data, xp); }
    static DataLevelTank DataFromXp(uint32_t xp) { return ladder::Current(data, xp); }
    static DataLevelTank DataFromXpNext(uint32_t xp) { return ladder::Next(data, xp); }
    static std::string TitleFromXp(uint32_t xp) { return ladder::Title(data, xp); }
};

class LevelCardIO : public GetJSON<std::vector<DataLevelCard>> {
public:
    LevelCardIO() : GetJSON("levelCards", &DataGame::lc) {}

    static inline std::vector<int32_t> tierSteps;
    static uint8_t TierAt(uint32_t used) { return ladder::Tier(data, used); }

protected:
    void OnReady() override { tierSteps = ladder::TierSteps(data); }
};

// The player's own tables: fetched at every start.

class MyCardIO : public GetJSON<DataMyCard> {
public:
    MyCardIO() : GetJSON("myCards") {}
};

class MyLootIO : public GetJSON<std::vector<DataMyLoot>> {
public:
    MyLootIO() : GetJSON("myLoots") {}
};

class MyTankIO : public GetJSON<std::vector<DataMyTank>> {
public:
    MyTankIO() : GetJSON("myTanks") {}

protected:
    /// The cached tank or skin table, when it has no row for a tank that the player may play.
    std::vector<Ref<TableLoader>> StaleTables() const override;
};

}  // namespace hb
