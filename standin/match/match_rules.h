#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/io/records.h"

namespace hb::standin {

struct Catalogue;

/// What a spawned object is. The values are those of the spawn command.
enum class Kind : uint8_t { Base, Wall, Gate, Tower, Tank, Pad, Platform, Manager = 223 };
HB_ENUM(Kind, Base, Wall, Gate, Tower, Platform)

/// Lengths of the phases, in seconds.
struct PhaseRules {
    float joinAtLeast = 0;
    float joinAtMost = 0;
    int16_t waiting = 0;
    int16_t countdown = 0;
    int16_t overtime = 0;
    float gameOver = 0;
    /// A match that no player is connected to ends after this long.
    float abandonAfter = 0;
};
HB_RECORD(PhaseRules, joinAtLeast, joinAtMost, waiting, countdown, overtime, gameOver, abandonAfter)

/// One kind of structure, by the id that arenas use for it. Its footprint is a circle or a box.
struct StructureRules {
    uint16_t id = 0;
    Kind kind = Kind::Wall;
    std::string prefab;
    float health = 0;
    float radius = 0;
    Vec2 size;
    int32_t points = 0;
};
HB_RECORD(StructureRules, id, kind, prefab, health, radius, size, points)

struct TankRules {
    float speed = 0;
    float radius = 0;
    float respawn = 0;
    int32_t points = 0;
    float shellSpeed = 0;
};
HB_RECORD(TankRules, speed, radius, respawn, points, shellSpeed)

struct WeaponRules {
    float range = 0;
    float damage = 0;
    float pulse = 0;
};
HB_RECORD(WeaponRules, range, damage, pulse)

struct PlatformRules {
    float radius = 0;
    /// Of full health, each pulse.
    float share = 0;
    float pulse = 0;
};
HB_RECORD(PlatformRules, radius, share, pulse)

/// One pad lies between each two teams, at `distance` from the centre.
struct PadRules {
    float distance = 0;
    float radius = 0;
    float first = 0;
    float interval = 0;
    float duration = 0;
    float speed = 1;
};
HB_RECORD(PadRules, distance, radius, first, interval, duration, speed)

/// A row of the tank table, as far as a match needs it.
struct TankStats {
    uint8_t id = 0;
    float health = 0;
    float armor = 0;
    std::vector<uint8_t> abilities;
    std::vector<uint8_t> levels;
    std::vector<uint16_t> types;
    std::vector<float> values;

    TankStats AtLevel(uint8_t level) const;
};
HB_RECORD(TankStats, id, health, armor, abilities, levels, types, values)

/// A row of the ability table, as far as a match needs it.
struct AbilityStats {
    static constexpr uint32_t kAtLocation = 1;
    static constexpr uint32_t kNeedsTarget = 2;
    static constexpr uint32_t kOnTargets = 4;
    static constexpr uint32_t kStopsTank = 64;
    static constexpr uint32_t kTanksOnly = 512;
    static constexpr uint32_t kTypeShot = 1;

    uint8_t id = 0;
    uint32_t bit = 0;
    uint32_t type = 0;
    float damage = 0;
    float healing = 0;
    float value = 0;
    float casttime = 0;
    float duration = 0;
    float cooldown = 0;
    float angle = 0;
    float radius = 0;
    float range = 0;
    float distance = 0;
    float units = 0;
    float pulse = 0;
    float charges = 0;
    float speed = 0;
    float critical = 0;
    /// The row of the sub-ability table that follows a use, or 0.
    uint8_t subAbility = 0;
    std::vector<uint8_t> tiers;
    std::vector<uint16_t> types;
    std::vector<float> values;

    AbilityStats AtTier(uint8_t tier) const;
    bool UsesCharges() const { return charges >= 2; }
};
HB_RECORD(AbilityStats, id, bit, type, damage, healing, value, casttime, duration, cooldown, angle, radius, range,
          distance, units, pulse, charges, speed, critical, subAbility, tiers, types, values)

/// A row of the sub-ability table, as far as a match needs it.
struct SubAbilityStats {
    uint8_t id = 0;
    float duration = 0;
    float radius = 0;
    float speed = 0;
};
HB_RECORD(SubAbilityStats, id, duration, radius, speed)

/// Everything a match is decided by: match.json, and the tank and ability tables that clients load too.
struct MatchRules {
    /// Throws std::runtime_error, naming the file, when it does not fit.
    static MatchRules Load(const std::filesystem::path& dataDir, const Catalogue& catalogue);

    PhaseRules phases;
    std::vector<StructureRules> structures;
    TankRules tank;
    WeaponRules tower;
    WeaponRules beam;
    PlatformRules platform;
    PadRules pad;

    std::vector<TankStats> tanks;
    std::vector<AbilityStats> abilities;
    std::vector<SubAbilityStats> subAbilities;
};
HB_RECORD(MatchRules, phases, structures, tank, tower, beam, platform, pad)

}  // namespace hb::standin
