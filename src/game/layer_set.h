#pragma once

#include <cstdint>

#include "core/data/match_flags.h"

namespace hb {

/// The physics layers. Each family has one layer per team, in team order.
enum class Layers : int32_t {
    Default = 0,
    IgnoreRay = 3,
    TeamA = 8,
    TeamB,
    TeamC,
    TeamD,
    DamageA,
    DamageB,
    DamageC,
    DamageD,
    IgnoreDamageA,
    IgnoreDamageB,
    IgnoreDamageC,
    IgnoreDamageD,
    FriendA,
    FriendB,
    FriendC,
    FriendD,
    ForcefieldA,
    ForcefieldB,
    ForcefieldC,
    ForcefieldD,
    CollideAllDamage,
    CollideAllTeam,
};

/// A team's layers and masks. Any value other than A, B and C counts as D.
class LayerSet {
public:
    /// The layer that every team's tanks meet.
    static constexpr int32_t Team() { return Bits(Layers::CollideAllTeam); }
    /// Tanks, bases, walls and towers.
    static constexpr int32_t Team(TypeTeam team) { return Layer(Layers::TeamA, team); }
    static constexpr int32_t TeamFriend(TypeTeam team) { return Team(team); }
    /// Gates and spawn platforms.
    static constexpr int32_t Gate(TypeTeam team) { return Layer(Layers::ForcefieldA, team); }
    /// Shots and whatever else does damage.
    static constexpr int32_t Damage(TypeTeam team) { return Layer(Layers::DamageA, team); }
    static constexpr int32_t Shield(TypeTeam team) { return Layer(Layers::IgnoreDamageA, team); }
    /// Areas that help the team.
    static constexpr int32_t Friend(TypeTeam team) { return Layer(Layers::FriendA, team); }

    /// The mask of the other teams' `Team` and `Gate` layers.
    static constexpr int32_t Enemies(TypeTeam team) {
        return Others(Layers::TeamA, team) | Others(Layers::ForcefieldA, team);
    }
    /// The mask of the other teams' `Damage` layers.
    static constexpr int32_t ShieldDamage(TypeTeam team) { return Others(Layers::DamageA, team); }

private:
    static constexpr int32_t Layer(Layers family, TypeTeam team) {
        return Bits(family) + (team == TypeTeam::A ? 0 : team == TypeTeam::B ? 1 : team == TypeTeam::C ? 2 : 3);
    }
    static constexpr int32_t Others(Layers family, TypeTeam team) {
        return (0xF << Bits(family)) & ~(1 << Layer(family, team));
    }
};

}  // namespace hb
