/*
 * Holds the rows of the ability and sub-ability tables as plain records. Each struct is followed
 * by an HB_RECORD list of its fields, whose names double as JSON keys, so renaming a field changes
 * which key it stands for. Every field starts at zero or empty.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/ability_flags.h"
#include "platform/io/records.h"

namespace hb {

/// A row of "abilities".
struct DataAbility {
    // One byte, so ids end at 255, although the `link_id` by which a DataCard names its ability is
    // wider.
    uint8_t id = 0;
    std::string name = {};
    float value = 0;
    float damage = 0;
    float healing = 0;
    float casttime = 0;
    float duration = 0;
    float cooldown = 0;
    float angle = 0;
    float radius = 0;
    float range = 0;
    float distance = 0;
    uint8_t units = 0;
    float pulse = 0;
    uint8_t charges = 0;
    uint8_t subAbility = 0;
    float speed = 0;
    float secondary = 0;
    uint8_t secondary_id = 0;
    BitAbilityUnlock bitAbilityUnlock = {};
    BitAbility bit = {};
    TypeAbility type = {};
    std::string image = {};
    std::string desc = {};
    /// The upgrade rows: at tier tiers[i], the stat with code types[i] changes by values[i].
    std::vector<uint8_t> tiers = {};
    // Runs in step with `tiers` and `values`, so the three need equal lengths. With tiers {2, 3},
    // types {7, 9} and values {5, 10}, tier 3 changes stat 9 by 10.
    std::vector<uint16_t> types = {};
    std::vector<float> values = {};
    float critical = 0;
};
HB_RECORD(DataAbility, id, name, value, damage, healing, casttime, duration, cooldown, angle, radius, range, distance,
          units, pulse, charges, subAbility, speed, secondary, secondary_id, bitAbilityUnlock, bit, type, image, desc,
          tiers, types, values, critical)

/// A row of "subAbilities".
struct DataSubAbility {
    uint8_t id = 0;
    std::string name = {};
    float value = 0;
    float damage = 0;
    float healing = 0;
    float duration = 0;
    float angle = 0;
    float radius = 0;
    float range = 0;
    float distance = 0;
    uint8_t units = 0;
    float pulse = 0;
    uint8_t charges = 0;
    float speed = 0;
    BitAbility bit = {};
    TypeAbility type = {};
    std::string image = {};
    std::string desc = {};
    float critical = 0;
    std::string msg = {};
};
// Repeats the fields of the struct, so a field added or renamed above has to be carried into this
// list.
HB_RECORD(DataSubAbility, id, name, value, damage, healing, duration, angle, radius, range, distance, units, pulse,
          charges, speed, bit, type, image, desc, critical, msg)

}  // namespace hb
