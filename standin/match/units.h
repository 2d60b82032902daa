#pragma once

#include <array>
#include <optional>

#include "platform/navigation/path_follower.h"
#include "standin/match/match_host.h"
#include "standin/match/match_rules.h"

namespace hb::standin {

/// The state bits of a unit, as clients are sent them.
namespace state {
inline constexpr uint16_t kDead = 0x1;
inline constexpr uint16_t kStealth = 0x2;
inline constexpr uint16_t kShield = 0x4;
inline constexpr uint16_t kStunned = 0x8;
inline constexpr uint16_t kRooted = 0x10;
inline constexpr uint16_t kFog = 0x40;
inline constexpr uint16_t kHoming = 0x100;
inline constexpr uint16_t kPhasing = 0x200;
inline constexpr uint16_t kDefeated = 0x800;
/// Every change of it stops the tank.
inline constexpr uint16_t kFullStop = 0x1000;
/// Its rise respawns the tank.
inline constexpr uint16_t kReset = 0x2000;
/// The player has left, and a script drives.
inline constexpr uint16_t kGhost = 0x4000;
inline constexpr uint16_t kPlayer = 0x8000;

inline constexpr uint16_t kOut = kDead | kDefeated;
inline constexpr uint16_t kCannotMove = kOut | kStunned | kRooted;
inline constexpr uint16_t kCannotFire = kOut | kStealth | kStunned | kHoming | kPhasing;
inline constexpr uint16_t kCannotBeTarget = kOut | kStealth | kFog | kPhasing;
}  // namespace state

/// A tank or a structure. Units stay at their address for the whole match.
struct Unit {
    uint8_t nid = 0;
    Kind kind = Kind::Tank;
    /// The team's bit.
    uint8_t team = 0;
    Vec3 position;
    float yaw = 0;
    float health = 0;
    float healthMax = 0;
    uint16_t bits = 0;
    /// What destroying it is worth.
    int32_t points = 0;
    /// Match time at which its gun may fire again.
    float nextShot = 0;

    bool Has(uint16_t any) const { return (bits & any) != 0; }
    bool IsInPlay() const { return !Has(state::kOut); }
    bool IsTargetOf(const Unit& other) const { return team != other.team && !Has(state::kCannotBeTarget); }
};

struct Structure : Unit {
    std::string prefab;
    NavShape footprint;
    std::optional<NavMesh::ObstacleId> obstacle;
    /// Of a base: whom each of its beams is on.
    std::array<uint8_t, 4> beams{};
};

/// Something that holds for a tank until a given time, or until it dies.
struct Status {
    /// A new status replaces one from the same source. Abilities use their id.
    int source = 0;
    float until = 0;
    uint16_t bits = 0;
    float speedFactor = 1;
    float damageTakenFactor = 1;
};

/// One ability of one tank. Times are match seconds.
struct AbilitySlot {
    /// In the order in which clients number them.
    enum class Stage : uint8_t { Ready, Casting, Active, Cooldown };

    AbilityStats stats;
    uint8_t tier = 1;
    Stage stage = Stage::Ready;
    float stageStart = 0;
    int charges = 0;
    std::optional<float> rechargeStart;

    // The current or last use.
    Vec3 location;
    std::vector<uint8_t> targets;
    float timeSpentCasting = 0;
    /// When an active ability next acts.
    float nextPulse = 0;
};

struct Tank : Unit {
    explicit Tank(const NavMesh& mesh) : follower(mesh) {}

    SeatResult record;
    /// Its place on the team's platform, from 1.
    int spawnPoint = 0;
    float armor = 0;
    AbilityStats shot;
    /// In the order of the loadout, the turret's shot included.
    std::vector<AbilitySlot> abilities;

    PathFollower follower;
    /// The yaw it was told to turn to while standing.
    std::optional<float> wantedYaw;
    float nextCorrection = 0;
    float speedFactor = 1;
    std::vector<Status> statuses;
    uint8_t targetNid = 0;
    float respawnAt = 0;

    /// Whether a script decides for it: it has no player, or its player has left.
    bool IsScripted() const { return record.seat.userId.empty() || Has(state::kGhost); }
    float nextDecision = 0;
};

struct Pad {
    uint8_t nid = 0;
    Vec3 position;
    bool stocked = false;
    float restockAt = 0;
};

struct TeamScore {
    uint8_t team = 0;
    /// By the kind that was destroyed, from `Kind::Base` to `Kind::Tank`.
    std::array<int32_t, 5> kills{};
    float damage = 0;
    int32_t points = 0;
    /// Match time at which its base fell.
    std::optional<float> fellAt;
};

}  // namespace hb::standin
