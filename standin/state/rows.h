#pragma once

// What the stand-in reads of the tables in standin/data. Fields are named after their JSON keys.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/io/records.h"

namespace hb::standin {

/// The first row whose `field` equals `key`, or null.
template <class Rows, class Field, class Key>
auto* FindRow(Rows& rows, Field field, const Key& key) {
    const auto found = std::ranges::find(rows, key, field);
    return found == rows.end() ? nullptr : &*found;
}

struct TankRow {
    static constexpr uint8_t kComingSoon = 16;
    static constexpr uint8_t kDeveloperOnly = 64;

    uint8_t id = 0;
    uint8_t bit = 0;
    uint32_t gold = 0;
    std::string name;
    uint16_t skin_id = 0;
    std::vector<uint8_t> abilities;
    std::vector<uint8_t> meshes;

    bool IsForEveryone() const { return (bit & (kComingSoon | kDeveloperOnly)) == 0; }
};
HB_RECORD(TankRow, id, bit, gold, name, skin_id, abilities, meshes)

struct SkinRow {
    std::string _id;
    uint16_t id = 0;
    uint8_t tank_id = 0;
    uint8_t mesh_id = 0;
    uint8_t material_id = 0;
    uint16_t palette_id = 0;

    /// The form in which both TCP protocols carry a skin.
    uint32_t Packed() const { return (mesh_id & 63U) | (material_id & 127U) << 6 | uint32_t{palette_id} << 13; }
};
HB_RECORD(SkinRow, _id, id, tank_id, mesh_id, material_id, palette_id)

struct PaletteRow {
    std::string _id;
    uint16_t id = 0;
    bool active = false;
    std::string colorTint;
    std::vector<std::string> colorRGBA;
    float normalScale = 0;
    float specular = 0;
    float gloss = 0;
    float emissiveBoost = 0;
    std::string emissiveColor;
};
HB_RECORD(PaletteRow, _id, id, active, colorTint, colorRGBA, normalScale, specular, gloss, emissiveBoost, emissiveColor)

struct CardRow {
    static constexpr uint32_t kCommon = 1;
    static constexpr uint32_t kDefault = 64;
    static constexpr uint32_t kGold = 128;
    static constexpr uint32_t kAbility = 1024;
    static constexpr uint32_t kSkin = 16384;

    std::string _id;
    bool active = false;
    uint16_t id = 0;
    std::string name;
    std::string desc;
    uint32_t type = 0;
    std::string image;
    uint16_t link_id = 0;

    /// Whether this is a card of `kind` that shops and chests hand out. Default skins belong to everyone already.
    bool IsCollectable(uint32_t kind) const { return active && (type & kind) != 0 && (type & kDefault) == 0; }
};
HB_RECORD(CardRow, _id, active, id, name, desc, type, image, link_id)

/// One structure of an arena.
struct ArenaPrefab {
    uint16_t id = 0;
    uint32_t team = 0;
    /// x, z and yaw.
    std::vector<float> point;
};
HB_RECORD(ArenaPrefab, id, team, point)

struct ArenaRow {
    static constexpr uint32_t kArena = 1;
    static constexpr uint32_t kEternal = 2;

    uint16_t id = 0;
    uint32_t type = 0;
    std::string name;
    std::string scene;
    uint8_t teams = 0;
    /// Players in each team.
    uint8_t players = 0;
    int16_t gametime = 0;
    std::vector<ArenaPrefab> prefabs;
};
HB_RECORD(ArenaRow, id, type, name, scene, teams, players, gametime, prefabs)

struct ShopRow {
    uint16_t id = 0;
    std::string type;
    uint32_t amount = 0;
    uint32_t gems = 0;
    std::string image;
};
HB_RECORD(ShopRow, id, type, amount, gems, image)

struct LootRow {
    uint8_t type = 0;
    int32_t opentime = 0;
    uint32_t openGems = 0;
};
HB_RECORD(LootRow, type, opentime, openGems)

struct LevelPlayerRow {
    uint32_t xp = 0;
    uint32_t gold = 0;
    uint32_t bitAccount = 0;
};
HB_RECORD(LevelPlayerRow, xp, gold, bitAccount)

struct LevelTankRow {
    uint8_t level = 0;
    uint32_t xp = 0;
};
HB_RECORD(LevelTankRow, level, xp)

struct LevelCardRow {
    uint8_t tier = 0;
    /// The copies and the gold that the upgrade from this tier costs.
    uint32_t count = 0;
    uint32_t gold = 0;
    /// The copies spent in all once that upgrade is paid.
    uint32_t used = 0;
};
HB_RECORD(LevelCardRow, tier, count, gold, used)

}  // namespace hb::standin
