/*
 * Holds the fixed rules by which effects.cpp carries out abilities, and packs laid mines for
 * clients. A row says whom an ability reaches, when it acts and which kinds of effect it has,
 * while amounts such as damage, radius and duration come from the slot's stats. BeginEffect,
 * StepEffect and EndEffect each look the row up again by ability id, so the rows have to stay
 * constant while a cast runs.
 */
#include "standin/match/effect_rules.h"

#include <map>

#include "standin/match/units.h"

namespace hb::standin {
namespace {

using enum Reach;
using enum Timing;

// Built on the first call and never changed afterwards, so references to its rows stay valid and
// may be held.
const std::map<uint8_t, EffectRule>& EffectTable() {
    // Members that a row leaves out keep their defaults from EffectRule. The chain number includes
    // the first target: for ability 31, ChooseTargets stops at three units, then fillsTubes adds
    // the first one again, and that unit is hit twice. A status without statusSeconds lasts for
    // the ability's duration, but at least one second.
    static const std::map<uint8_t, EffectRule> rules{
        {30, {.reach = Around, .timing = Pulsed, .damage = true}},
        {31, {.reach = Targets, .timing = Flight, .damage = true, .chain = 3, .fillsTubes = true}},
        {32, {.reach = Targets, .damage = true, .chain = 3}},
        {34, {.reach = AroundLocation, .friends = true, .damageTakenFactor = 0.25F, .traits = {.endedByServer = true}}},
        {35, {.reach = Around, .friends = true, .bits = state::kStealth, .selfBits = state::kStealth}},
        {36, {.special = Special::Mines}},
        {37, {.reach = Nearest, .timing = Pulsed, .damage = true}},
        {38, {.reach = AroundLocation, .timing = End, .damage = true, .move = Move::Leap}},
        {39, {.reach = Around, .damage = true, .bits = state::kStunned, .statusSeconds = 1}},
        {40, {.reach = Around, .timing = Pulsed, .damage = true, .selfBits = state::kPhasing}},
        {41, {.reach = Around, .timing = Pulsed, .damage = true}},
        {42, {.selfBits = state::kStealth}},
        {43, {.reach = Nearest, .timing = Pulsed, .damage = true}},
        {44, {.reach = Targets, .timing = Flight, .damage = true}},
        {45, {.selfBits = state::kShield, .traits = {.endedByServer = true}}},
        {46, {.move = Move::ToSpawn, .traits = {.brokenByDamage = true}}},
        {47, {.reach = AroundLocation, .timing = Pulsed, .damage = true}},
        {48, {.reach = AroundLocation, .timing = Pulsed, .friends = true, .heal = true}},
        {49, {.reach = AroundLocation, .bits = state::kStunned}},
        {50, {.selfSpeed = true}},
        {51, {.reach = AroundLocation, .timing = Pulsed, .speed = true, .statusSeconds = 1}},
        {52, {.reach = Targets, .timing = Flight, .damage = true}},
        {53, {.reach = Self, .heal = true}},
        {54, {.reach = AroundLocation, .timing = End, .damage = true, .move = Move::Dash}},
        {55, {.reach = Around, .timing = Pulsed, .friends = true, .speed = true, .statusSeconds = 1}},
        {56, {.reach = Targets, .damageTakenFactor = 0}},
        {57, {.reach = AroundLocation, .timing = End, .damage = true, .move = Move::Leap}},
        {58, {.reach = AroundLocation, .timing = Pulsed, .bits = state::kRooted, .statusSeconds = 1}},
        {59, {.reach = AroundLocation, .timing = End, .damage = true}},
        {60, {.reach = Nearest, .timing = Pulsed, .damage = true}},
        {89, {.reach = Around, .timing = Pulsed, .friends = true, .heal = true}},
        {90, {.reach = Targets, .timing = End, .damage = true}},
        {91, {.reach = Around, .timing = Pulsed, .damage = true}},
        {92, {.reach = Around, .timing = Pulsed, .friends = true, .heal = true}},
        {93, {.reach = Targets, .timing = Flight, .damage = true}},
        {94, {.reach = Around, .timing = Pulsed, .damage = true, .special = Special::JumpBehind}},
        {95, {.reach = Targets, .damage = true}},
        {96, {.special = Special::Capture}},
        {97, {.reach = Targets, .damage = true, .move = Move::Grab, .chain = 2, .hop = 1}},
        {98, {.reach = Around, .damage = true, .traits = {.alwaysFinishesCast = true}}},
    };
    return rules;
}

}  // namespace

const EffectRule& RuleOf(uint8_t abilityId) {
    // The fallback reaches nobody and has no traits, so Pulse returns at once. A sub-ability named
    // in the slot's stats is still triggered when such an ability ends.
    static const EffectRule none;
    const auto found = EffectTable().find(abilityId);
    return found != EffectTable().end() ? found->second : none;
}

// Fractions are dropped, and x and z must lie within -512 to 511 to survive the masks. Negative
// values keep their low ten bits: x = -3 is stored as 1021, which reads as -3 in signed ten-bit
// form.
int32_t PackMine(Vec3 position, float yaw) {
    const auto x = static_cast<int32_t>(position.x);
    const auto z = static_cast<int32_t>(position.z);
    const auto degrees = static_cast<int32_t>(yaw);
    // From bit 0 up: the set bit, x, z, yaw. With x 10, z 5 and yaw 90 the parts are 1, 20, 10240
    // and 90 << 21. The set bit matters to WatchMines, which takes 0 for a mine that is gone: one
    // at the origin with yaw 0 still packs as 1.
    return ((z << 11) & 0x1FFFFF) | ((x * 2) & 0x7FF) | ((degrees & 0x1FF) << 21) | 1;
}

}  // namespace hb::standin
