#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/catalogue_flags.h"
#include "platform/io/records.h"

namespace hb {

/// A row of "tanks".
struct DataTank {
    uint8_t id = 0;
    BitTank bit = {};
    uint32_t gold = 0;
    std::string name = {};
    float health = 0;
    float armor = 0;
    float structural = 0;
    std::string desc = {};
    /// The default skin.
    uint32_t skin_id = 0;
    std::vector<uint8_t> abilities = {};
    std::vector<uint8_t> meshes = {};
    BitTankUnlock bitTankUnlock = {};
    /// The level rows: at level levels[i], the stat with code types[i] changes by values[i].
    std::vector<uint8_t> levels = {};
    std::vector<uint16_t> types = {};
    std::vector<float> values = {};
    std::string msg = {};
};
HB_RECORD(DataTank, id, bit, gold, name, health, armor, structural, desc, skin_id, abilities, meshes, bitTankUnlock,
          levels, types, values, msg)

/// A row of "skins".
struct DataSkin {
    std::string _id = {};
    uint16_t id = 0;
    uint8_t tank_id = 0;
    uint8_t mesh_id = 0;
    uint8_t material_id = 0;
    uint16_t palette_id = 0;
    std::string msg = {};
};
HB_RECORD(DataSkin, _id, id, tank_id, mesh_id, material_id, palette_id, msg)

/// A row of "palettes". Colours are hexadecimal texts.
struct DataPalette {
    std::string _id = {};
    uint16_t id = 0;
    bool active = false;
    std::string colorTint = {};
    /// One colour for each channel of the palette mask.
    std::vector<std::string> colorRGBA = {};
    float normalScale = 0;
    float specular = 0;
    float gloss = 0;
    float emissiveBoost = 0;
    std::string emissiveColor = {};
    std::string msg = {};
};
HB_RECORD(DataPalette, _id, id, active, colorTint, colorRGBA, normalScale, specular, gloss, emissiveBoost,
          emissiveColor, msg)

/// A row of "cards".
struct DataCard {
    std::string _id = {};
    bool active = false;
    uint16_t id = 0;
    std::string name = {};
    std::string desc = {};
    TypeCard type = {};
    /// A name under "Textures/Cards/".
    std::string image = {};
    /// The ability of an ability card, the skin of a skin card.
    uint16_t link_id = 0;
    std::string msg = {};
};
HB_RECORD(DataCard, _id, active, id, name, desc, type, image, link_id, msg)

/// A row of "shops": one offer.
struct DataShop {
    uint16_t id = 0;
    uint32_t bit = 0;
    int32_t amount = 0;
    int32_t discount = 0;
    int32_t gold = 0;
    int32_t gems = 0;
    int32_t energy = 0;
    float cash = 0;
    std::string name = {};
    std::string type = {};
    std::string desc = {};
    std::string image = {};
    std::string prefab = {};
    /// The app store's product id.
    std::string g_productID = {};
    std::string msg = {};
};
HB_RECORD(DataShop, id, bit, amount, discount, gold, gems, energy, cash, name, type, desc, image, prefab, g_productID,
          msg)

/// A row of "loots": one kind of chest.
struct DataLoot {
    /// Seconds it takes to open.
    uint32_t opentime = 0;
    /// The price of opening it at once.
    uint32_t openGems = 0;
    uint8_t type = 0;
    std::string msg = {};
};
HB_RECORD(DataLoot, opentime, openGems, type, msg)

}  // namespace hb
