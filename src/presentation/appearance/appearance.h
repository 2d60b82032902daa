#pragma once

#include "core/data/data_catalogue.h"
#include "core/signals/stop_light.h"

namespace hb {

class InteractableTank;

// TODO(feature): the lounge's tank, and building a tank's model and trail.
/// A tank's skin.
class Appearance {
public:
    /// The skin chosen in the lounge, and the same packed.
    static inline DataSkin mySkin;
    static inline uint32_t mySkinPacked = 0;
    /// Set once the lounge tank has been chosen.
    static inline StopLight<> signal;

    /// The mesh in bits 0-5, the material in bits 6-12 and the palette in bits 13-28.
    static uint32_t PackSkin(const DataSkin& skin) {
        return (skin.mesh_id & 0x3FU) | (skin.material_id & 0x7FU) << 6 | uint32_t{skin.palette_id} << 13;
    }
    static DataSkin UnpackSkin(uint32_t packed) {
        return {.mesh_id = static_cast<uint8_t>(packed & 0x3F),
                .material_id = static_cast<uint8_t>(packed >> 6 & 0x7F),
                .palette_id = static_cast<uint16_t>(packed >> 13)};
    }

    explicit Appearance(InteractableTank* /*tank*/) {}

    void Init() {}
    void SpeedTails(bool /*on*/) {}
};

}  // namespace hb
