/*
 * Decides who shoots at whom in a tick and what each shot hits. Turrets and towers pick a target,
 * then launch a shell whose victim is fixed at launch and whose damage lands after its flight
 * time. Base beams launch nothing: they hold on to tanks in reach and hurt them on each pulse. All
 * three share the nextShot timer, measured against the world's clock.
 */
#include "standin/match/gunnery.h"

namespace hb::standin {
namespace {

/// Turrets take up a target a little beyond the range of their shot.
constexpr float kAcquisitionFactor = 1.1F;

void Launch(World& world, Unit& shooter, Unit& target, float damage) {
    // The shell may hit a structure standing in front of the target. If scenery stops it, nothing
    // is launched, though the caller has already spent its pulse.
    Unit* hit = FirstInLine(world, shooter, shooter.position, target);
    if (hit == nullptr) return;
    const float flight = Distance(shooter.position, hit->position) / world.rules.tank.shellSpeed;
    world.After(flight, [&world, &shooter, hit, damage] {
        // The shield is checked on landing, so one raised during the flight still absorbs the
        // shell, and one that has run out by then does not.
        if (!hit->Has(state::kShield)) world.Damage(*hit, damage, shooter);
    });
}

void FireTurret(World& world, Tank& tank) {
    if (tank.Has(state::kCannotFire) || world.now < tank.nextShot) return;
    const float range = tank.shot.range * kAcquisitionFactor;
    Unit* target = world.FindUnit(tank.targetNid);
    // The chosen target is kept while it is valid and in range; otherwise the nearest enemy is
    // shot at, without changing targetNid.
    if (target == nullptr || !target->IsTargetOf(tank) || Distance(tank.position, target->position) > range) {
        target = world.NearestEnemy(tank, tank.position, range);
    }
    // Returning before nextShot is set leaves the gun ready, so it fires in the first tick that
    // offers a target.
    if (target == nullptr) return;
    tank.nextShot = world.now + tank.shot.pulse;
    const bool critical = world.Chance(0, 100) < tank.shot.critical;
    Launch(world, tank, *target, tank.shot.damage * (critical ? 2 : 1));
}

void FireTower(World& world, Structure& tower) {
    const WeaponRules& gun = world.rules.tower;
    if (!tower.IsInPlay() || world.now < tower.nextShot) return;
    Unit* target = world.NearestEnemy(tower, tower.position, gun.range, true);
    if (target == nullptr) return;
    tower.nextShot = world.now + gun.pulse;
    world.Send({CommandId::TowerShot, Payload().Write<uint8_t>(target->nid).Write<uint8_t>(tower.nid)});
    Launch(world, tower, *target, gun.damage);
}

void AimBeam(World& world, Structure& base, uint8_t beam, uint8_t nid) {
    base.beams[beam] = nid;
    world.Send({CommandId::BeamTarget, Payload().Write<uint8_t>(beam).Write<uint8_t>(nid).Write<uint8_t>(base.nid)});
}

void FireBeams(World& world, Structure& base) {
    const WeaponRules& gun = world.rules.beam;
    if (!base.IsInPlay() || world.now < base.nextShot) return;
    base.nextShot = world.now + gun.pulse;
    for (Tank& tank : world.tanks) {
        const bool inReach = tank.IsTargetOf(base) && Distance(tank.position, base.position) < gun.range;
        const auto held = std::ranges::find(base.beams, tank.nid);
        // A slot holding 0 is free. The search is repeated for each tank, so a beam released by
        // one tank can pass to a later one in the same pulse.
        const auto idle = std::ranges::find(base.beams, 0);
        if (held == base.beams.end()) {
            // Catching a tank only aims the beam. Damage starts with the next pulse, when the tank
            // is found among the held ones.
            if (inReach && idle != base.beams.end()) AimBeam(world, base, idle - base.beams.begin(), tank.nid);
        } else if (inReach) {
            world.Damage(tank, gun.damage, base);
        } else {
            AimBeam(world, base, held - base.beams.begin(), 0);
        }
    }
}

}  // namespace

Unit* FirstInLine(World& world, const Unit& shooter, Vec3 from, Unit& target) {
    constexpr float kProbeStep = 1.5F;
    const float length = Distance(from, target.position);
    // The line is sampled, not intersected: over a length of 4 the probes are at 1.5 and 3, and
    // the target itself ends the search.
    for (float travelled = kProbeStep; travelled < length; travelled += kProbeStep) {
        const Vec3 point = MoveTowards(from, target.position, travelled);
        for (Structure& structure : world.structures) {
            const bool solid = structure.kind != Kind::Platform && !structure.Has(state::kDead);
            // Platforms, dead structures and those of the shooter's own team let the shot through.
            if (solid && structure.team != shooter.team && structure.footprint.Contains({point.x, point.z})) {
                return world.layout.BlocksSight(from, point) ? nullptr : &structure;
            }
        }
    }
    return world.layout.BlocksSight(from, target.position) ? nullptr : &target;
}

void StepGunnery(World& world) {
    for (Tank& tank : world.tanks) FireTurret(world, tank);
    for (Structure& structure : world.structures) {
        if (structure.kind == Kind::Tower) FireTower(world, structure);
        if (structure.kind == Kind::Base) FireBeams(world, structure);
    }
}

}  // namespace hb::standin
