/*
 * Gives each of the administrator's tables a class of its own by binding AdminGetJSON to a row
 * type and, for nearly all, a path. The row types differ, so each class has a separate static data
 * in its base. The level tables add static lookups that pass those rows to the ladder functions,
 * so callers need no instance.
 */
#pragma once

#include <vector>

#include "core/data/data_abilities.h"
#include "core/data/data_arenas.h"
#include "core/data/data_catalogue.h"
#include "core/data/data_levels.h"
#include "core/tables/level_ladders.h"
#include "devtools/admin/admin_get_json.h"

namespace hb {

// The administrator's twins of the game's tables, as the administrator web API holds them.

class AdminAbilityIO : public AdminGetJSON<std::vector<DataAbility>> {
public:
    AdminAbilityIO() : AdminGetJSON("/app/abilities") {}
};

class AdminArenaIO : public AdminGetJSON<std::vector<DataArena>> {
public:
    AdminArenaIO() : AdminGetJSON("arenas") {}
};

class AdminCardIO : public AdminGetJSON<std::vector<DataCard>> {
public:
    AdminCardIO() : AdminGetJSON("/app/cards") {}
};

class AdminLevelCardIO : public AdminGetJSON<std::vector<DataLevelCard>> {
public:
    AdminLevelCardIO() : AdminGetJSON("levelCards") {}

    // Derived from data by OnReady and empty until then. TierAt does not use it but works from the
    // rows themselves.
    static inline std::vector<int32_t> tierSteps;
    static uint8_t TierAt(uint32_t used) { return ladder::Tier(data, used); }

protected:
    // The steps are taken from the rows as they stand now; a later change to data alone leaves
    // tierSteps as it was.
    void OnReady() override { tierSteps = ladder::TierSteps(data); }
};

class AdminLevelPlayerIO : public AdminGetJSON<std::vector<DataLevelPlayer>> {
public:
    AdminLevelPlayerIO() : AdminGetJSON("levelPlayers") {}

    // Nothing is remembered between calls: each lookup works from the current rows, so a rank and
    // a fill rate asked for together come from the same table.
    static uint8_t RankFromXp(uint32_t xp) { return ladder::Rank(data, xp); }
    static float FillrateFromXp(uint32_t xp) { return ladder::Fillrate(data, xp); }
    // The row is returned by value, so the caller's copy stays unchanged when the table does.
    static DataLevelPlayer DataFromXp(uint32_t xp) { return ladder::Current(data, xp); }
    static DataLevelPlayer DataFromXpNext(uint32_t xp) { return ladder::Next(data, xp); }
    static std::string TitleFromXp(uint32_t xp) { return ladder::Title(data, xp); }
};

class AdminLevelTankIO : public AdminGetJSON<std::vector<DataLevelTank>> {
public:
    static uint8_t LevelFromXp(uint32_t xp) { return ladder::Level(data, xp); }
    static float FillrateFromXp(uint32_t xp) { return ladder::Fillrate(data, xp); }
    static DataLevelTank DataFromXp(uint32_t xp) { return ladder::Current(data, xp); }
    static DataLevelTank DataFromXpNext(uint32_t xp) { return ladder::Next(data, xp); }
    static std::string TitleFromXp(uint32_t xp) { return ladder::Title(data, xp); }
};

class AdminPaletteIO : public AdminGetJSON<std::vector<DataPalette>> {
public:
    AdminPaletteIO() : AdminGetJSON("/app/palettes") {}
};

class AdminPrefabIO : public AdminGetJSON<std::vector<DataPrefab>> {
public:
    AdminPrefabIO() : AdminGetJSON("/admin/prefabs") {}
};

class AdminShopIO : public AdminGetJSON<std::vector<DataShop>> {};

class AdminSkinIO : public AdminGetJSON<std::vector<DataSkin>> {
public:
    AdminSkinIO() : AdminGetJSON("/app/skins") {}
};

class AdminSubAbilityIO : public AdminGetJSON<std::vector<DataSubAbility>> {
public:
    AdminSubAbilityIO() : AdminGetJSON("subAbilities") {}
};

class AdminTankIO : public AdminGetJSON<std::vector<DataTank>> {
public:
    AdminTankIO() : AdminGetJSON("/app/tanks") {}
};

}  // namespace hb
