/*
 * Makes the decisions for a tank that has no player at the wheel. Each decision picks an opponent,
 * makes it the tank's target, looks for a spot to shoot from and may then use one ability. Between
 * decisions nothing is kept but what the tank itself holds: its target, its path and the time of
 * the next decision. The random draws come from the match's own generator, so adding or dropping
 * one changes what later draws in the same match return.
 */
#include "standin/match/scripted_driver.h"

#include "standin/match/casting.h"
#include "standin/match/driving.h"
#include "standin/match/gunnery.h"

namespace hb::standin {
namespace {

constexpr float kNoticeRange = 50;
/// Of its shot's range: how near it goes to fight.
constexpr float kStandOff = 0.8F;
constexpr float kElbowRoom = 9;
constexpr uint32_t kTypeHealing = 64 | 128;
constexpr uint32_t kTypeHoming = 0x8000;
constexpr uint32_t kTypeSpeed = 0x10000;

/// The gate of the next team still standing, and once there is a way in, its base.
Unit* Objective(World& world, const Tank& tank) {
    // The walk goes round the ring of teams, starting after the tank's own. With four teams and an
    // own index of 2, it tries 3, 0 and 1.
    const auto own = std::ranges::find(world.teams, tank.team, &TeamScore::team) - world.teams.begin();
    for (size_t step = 1; step < world.teams.size(); ++step) {
        const TeamScore& enemy = world.teams[(own + step) % world.teams.size()];
        if (enemy.fellAt) continue;
        Structure* gate = world.FindStructure(Kind::Gate, enemy.team);
        // A team that has no gate at all is treated like one whose gate is down.
        return gate != nullptr && gate->IsInPlay() ? gate : world.FindStructure(Kind::Base, enemy.team);
    }
    return nullptr;
}

Unit* ChooseQuarry(World& world, Tank& tank) {
    // If every tank stopped to duel, two equal teams would never get past the middle.
    const bool raider = tank.spawnPoint % 3 == 2;
    // Spawn points count from 1, so points 2, 5 and so on raid: one tank in a team of three.
    if (raider) return Objective(world, tank);
    Unit* rival = world.NearestEnemy(tank, tank.position, kNoticeRange, true);
    if (rival != nullptr && FirstInLine(world, tank, tank.position, *rival) == rival) return rival;
    return Objective(world, tank);
}

// Compares destinations rather than positions, so that two tanks still on their way do not settle
// on the same spot.
bool IsCrowded(const World& world, const Tank& tank, Vec3 spot) {
    return std::ranges::any_of(world.tanks, [&](const Tank& other) {
        return &other != &tank && other.IsInPlay() && Distance(other.follower.Destination(), spot) < kElbowRoom;
    });
}

void Approach(World& world, Tank& tank, Unit& quarry) {
    const Vec3 post = tank.follower.Destination();
    const auto isGood = [&](Vec3 spot) {
        return Distance(spot, quarry.position) < tank.shot.range * 0.95F && !IsCrowded(world, tank, spot) &&
               FirstInLine(world, tank, spot, quarry) == &quarry;
    };
    // In a duel it keeps shifting, so that fights do not look like a firing squad.
    const bool restless = quarry.kind == Kind::Tank && !tank.follower.HasPath() && world.Chance(0, 1) < 0.3F;
    if (isGood(post) && !restless) return;

    const float bearing = YawOf(tank.position - quarry.position);
    for (int attempt = 1; attempt <= 8; ++attempt) {
        // The arc widens from 40 degrees to either side on the first try to 145 on the eighth, so
        // spots on the side the tank comes from are preferred.
        const float spread = 25.0F + 15.0F * attempt;
        const Vec3 offset =
            YawRotation(bearing + world.Chance(-spread, spread)) * kForward * tank.shot.range * kStandOff;
        // The sampled point may lie a little off the wanted one. At a range of 40 the tank aims
        // for 32, and `isGood` accepts anything under 38.
        const std::optional<Vec3> spot = world.mesh.SamplePosition(quarry.position + offset, 4, tank.follower.Areas());
        if (spot && isGood(*spot)) return Drive(world, tank, *spot);
    }
    // With no good spot found it closes in on the quarry itself, and a later decision searches
    // again.
    Drive(world, tank, quarry.position);
}

bool HasUseFor(const Tank& tank, const AbilityStats& stats, float distance) {
    if ((stats.type & kTypeHoming) != 0) return false;
    if ((stats.type & kTypeSpeed) != 0) return tank.follower.RemainingDistance() > kNoticeRange;
    // Pure healing waits for real need: a tank with a full health of 1000 uses it below 600.
    if ((stats.type & kTypeHealing) != 0 && stats.damage == 0) return tank.health < tank.healthMax * 0.6F;
    const float reach = std::max(stats.range, stats.radius);
    // A reach of 20 counts as 17, which leaves the quarry some room to move. Without any reach,
    // the range of the shot decides.
    return distance < (reach > 0 ? reach * 0.85F : tank.shot.range);
}

void UseAnAbility(World& world, Tank& tank, const Unit& quarry) {
    // Clients check a use against their own timers, which run a moment behind.
    constexpr float kSettleSeconds = 0.4F;
    for (AbilitySlot& slot : tank.abilities) {
        if (world.now - slot.stageStart < kSettleSeconds) continue;
        if (!HasUseFor(tank, slot.stats, Distance(tank.position, quarry.position))) continue;
        const bool forFriends = slot.stats.healing > 0 && slot.stats.damage == 0;
        // One use per decision at most. When a use is refused the next slot gets its turn, so the
        // order of the loadout is the order of preference.
        if (UseAbility(world, tank, slot, forFriends ? tank.position : quarry.position)) return;
    }
}

}  // namespace

void StepScriptedDriver(World& world, Tank& tank, float eagerness) {
    if (!tank.IsInPlay() || world.now < tank.nextDecision) return;
    tank.nextDecision = world.now + world.Chance(0.4F, 0.8F);
    // The next decision is already scheduled, so a tank in the middle of a cast keeps its target
    // and path and looks again later.
    if (std::ranges::count(tank.abilities, AbilitySlot::Stage::Casting, &AbilitySlot::stage) > 0) return;

    Unit* quarry = ChooseQuarry(world, tank);
    if (quarry == nullptr) return;
    // `SetTarget` sends a command even when nothing changes, hence the comparison first.
    if (tank.targetNid != quarry->nid) world.SetTarget(tank, quarry->nid);
    Approach(world, tank, *quarry);
    if (world.Chance(0, 1) < eagerness) UseAnAbility(world, tank, *quarry);
}

}  // namespace hb::standin
