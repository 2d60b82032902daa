#pragma once

#include "standin/match/effects.h"

// What each ability does on the server's side, as one row a kind. The shot's rules are in gunnery.h.
namespace hb::standin {

/// Whom it acts on; `Nearest` is the closest enemy within range.
enum class Reach : uint8_t { None, Self, Targets, Nearest, Around, AroundLocation };
/// When it acts: once as it starts, once when its missiles arrive, every `pulse` while active, or as it ends.
enum class Timing : uint8_t { Start, Flight, Pulsed, End };
/// A move that clients make by themselves, which the server follows.
enum class Move : uint8_t { None, Leap, Dash, ToSpawn, Grab };
enum class Special : uint8_t { None, Mines, Capture, JumpBehind };

struct EffectRule {
    Reach reach = Reach::None;
    Timing timing = Timing::Start;
    /// Acts on the tank's own side rather than on its enemies.
    bool friends = false;
    /// With the ability's `damage` and `healing`.
    bool damage = false;
    bool heal = false;
    /// A status on each unit reached: these bits, the ability's `speed` as a factor, a factor on damage taken.
    uint16_t bits = 0;
    bool speed = false;
    float damageTakenFactor = 1;
    /// How long that status holds; the ability's duration, or a second, unless set.
    float statusSeconds = 0;
    /// A status on the tank itself while the ability is active.
    uint16_t selfBits = 0;
    bool selfSpeed = false;
    Move move = Move::None;
    Special special = Special::None;
    /// Targets beyond the first: a chain, each link near the last; with `hop` off, near the first instead.
    uint8_t chain = 0;
    uint8_t hop = 0;
    /// A chain shorter than four takes its first links again, so that every launch tube fires.
    bool fillsTubes = false;
    EffectTraits traits;
};

/// The row of an ability; an ability without one does nothing beyond its stages.
const EffectRule& RuleOf(uint8_t abilityId);
/// A laid mine as clients unpack it: bit 0 set, x and z as signed 10-bit numbers, 9 bits of yaw.
int32_t PackMine(Vec3 position, float yaw);

}  // namespace hb::standin
