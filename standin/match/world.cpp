/*
 * Carries out what happens in a running match: harm, healing, destruction, defeat, statuses,
 * respawns, platforms and pads. Damage that uses up a unit's health leads to `Destroy`, and for a
 * base on to `DefeatTeam`, which may stop the match. A tank's status bits and speed are rebuilt
 * from its list of statuses whenever that list changes, so a status bit set directly would be lost
 * at the next rebuild. Health, bits, targets and speed are mostly changed through helpers that
 * also queue the command for clients.
 */
#include "standin/match/world.h"

#include "standin/match/casting.h"
#include "standin/match/driving.h"
#include "standin/match/snapshot.h"

namespace hb::standin {
namespace {

/// Ability ids are bytes, so this source is none of theirs.
constexpr int kPadSource = 256;
/// The bits that only statuses set.
constexpr uint16_t kStatusBits = 0x7FE;

}  // namespace

// The shift leaves 24 random bits, which a float holds exactly. Both bounds can come up, so a draw
// between 0 and 1 may be 1 itself.
float World::Chance(float from, float to) { return from + (to - from) * static_cast<float>(random() >> 8) / 0xFFFFFF; }

Unit* World::FindUnit(uint8_t nid) const {
    const auto found = std::ranges::find(units, nid, &Unit::nid);
    return found != units.end() ? *found : nullptr;
}

Structure* World::FindStructure(Kind kind, uint8_t team) {
    // Destroyed structures are found too, so a caller that needs a standing one has to check
    // `IsInPlay`.
    const auto found =
        std::ranges::find_if(structures, [&](const Unit& u) { return u.kind == kind && u.team == team; });
    return found != structures.end() ? &*found : nullptr;
}

// The team must be one of the match's teams, as the row is dereferenced unchecked.
TeamScore& World::ScoreOf(uint8_t team) { return *FindRow(teams, &TeamScore::team, team); }

Unit* World::NearestEnemy(const Unit& seeker, Vec3 from, float range, bool tanksOnly) const {
    Unit* nearest = nullptr;
    for (Unit* unit : units) {
        const float distance = Distance(from, unit->position);
        if (distance >= range || !unit->IsTargetOf(seeker) || (tanksOnly && unit->kind != Kind::Tank)) continue;
        // The range shrinks to the best distance so far. Of two units equally far away, the one
        // earlier in `units` wins.
        range = distance;
        nearest = unit;
    }
    return nearest;
}

void World::Step() {
    // Delayed actions come first, in the order in which they fall due. Each is taken out of the
    // map before it runs, so it may call `After` itself.
    if (!running) return;
    while (!delayed.empty() && delayed.begin()->first <= now) delayed.extract(delayed.begin()).mapped()();
    for (Tank& tank : tanks) {
        if (std::erase_if(tank.statuses, [this](const Status& s) { return s.until <= now; }) > 0) ApplyStatuses(tank);
        // The defeated bit keeps a fallen team's tanks from coming back.
        if (tank.Has(state::kDead) && !tank.Has(state::kDefeated) && now >= tank.respawnAt) Respawn(tank);
    }
    StepPlatforms();
    StepPads();
}

void World::SetHealth(Unit& unit, float health) {
    unit.health = health;
    Send({CommandId::Health, Payload().Write<uint8_t>(unit.nid).Write<float>(health)});
}

void World::SetBits(Unit& unit, uint16_t bits) {
    // Unchanged bits send nothing, so callers may set them freely.
    if (std::exchange(unit.bits, bits) == bits) return;
    Send({CommandId::State, Payload().Write<uint16_t>(bits).Write<uint8_t>(unit.nid)});
}

void World::SetTarget(Tank& tank, uint8_t nid) {
    tank.targetNid = nid;
    Send({CommandId::Target, Payload().Write<uint8_t>(nid).Write<uint8_t>(tank.nid)});
}

void World::Damage(Unit& victim, float amount, Unit& attacker) {
    if (!running || !victim.IsInPlay() || victim.Has(state::kPhasing)) return;
    if (Tank* tank = AsTank(&victim)) {
        // Armor is in thousandths: a hit of 100 on an armor of 250 leaves 75, and a status factor
        // of 0.8 makes that 60.
        amount *= 1 - tank->armor / 1000;
        for (const Status& status : tank->statuses) amount *= status.damageTakenFactor;
    }
    // Capped at the health that is left, so health never drops below zero and the score counts
    // only what was really taken: 80 against a remaining 50 counts as 50.
    amount = std::min(std::round(amount), victim.health);
    if (amount <= 0) return;

    ScoreOf(attacker.team).damage += amount;
    if (Tank* dealer = AsTank(&attacker)) dealer->record.damage += static_cast<uint32_t>(amount);
    SetHealth(victim, victim.health - amount);
    if (victim.health <= 0) {
        Destroy(victim, attacker);
        return;
    }
    Tank* tank = AsTank(&victim);
    if (tank == nullptr) return;
    CancelCasts(*this, *tank, CancelReason::DamageTaken);
    if (tank->Has(state::kStealth)) {
        // A hit ends the whole status that hides the tank, including any speed or protection it
        // carries.
        std::erase_if(tank->statuses, [](const Status& status) { return (status.bits & state::kStealth) != 0; });
        ApplyStatuses(*tank);
    }
}

void World::Heal(Unit& patient, float amount, Tank* healer) {
    // Healing beyond full health is cut off before it is credited, so a healer's record holds only
    // what had an effect.
    amount = std::min(std::round(amount), patient.healthMax - patient.health);
    if (!running || !patient.IsInPlay() || amount <= 0) return;
    if (healer != nullptr) healer->record.healing += static_cast<uint32_t>(amount);
    SetHealth(patient, patient.health + amount);
}

void World::Destroy(Unit& victim, Unit& attacker) {
    // Marks the victim dead before anything else, since the steps below read this bit. Its status
    // bits go in the same command.
    SetBits(victim, (victim.bits & ~kStatusBits) | state::kDead);
    TeamScore& score = ScoreOf(attacker.team);
    ++score.kills.at(Bits(victim.kind));
    score.points += victim.points;
    for (Tank& tank : tanks) {
        if (tank.targetNid == victim.nid) SetTarget(tank, 0);
    }

    if (Tank* tank = AsTank(&victim)) {
        tank->follower.ResetPath();
        tank->targetNid = 0;
        tank->statuses.clear();
        // The status bits are gone already, so what this adds is the return of the speed factor to
        // 1, sent if it was different.
        ApplyStatuses(*tank);
        tank->respawnAt = now + rules.tank.respawn;
        ++tank->record.deaths;
        Tank* killer = AsTank(&attacker);
        if (killer != nullptr) ++killer->record.takedowns;
        for (const Tank* changed : {tank, killer}) {
            if (changed != nullptr && onRecordChanged) onRecordChanged(*changed);
        }
        return;
    }

    auto& structure = static_cast<Structure&>(victim);
    if (structure.obstacle) mesh.RemoveObstacle(*std::exchange(structure.obstacle, std::nullopt));
    // Needs the dead bit set above, by which `RefreshAreas` tells that the gate is open to
    // enemies.
    if (structure.kind == Kind::Gate) RefreshAreas();
    if (structure.kind == Kind::Base) DefeatTeam(structure.team);
}

void World::DefeatTeam(uint8_t team) {
    // Must precede the count, which has to include this fall. With three teams the first fall
    // leaves two standing and play goes on; the second ends the match.
    ScoreOf(team).fellAt = now;
    // When the fall ends the match, everything stays as it stands behind the result.
    if (std::ranges::count(teams, false, [](const TeamScore& score) { return score.fellAt.has_value(); }) <= 1) {
        running = false;
        return;
    }
    for (Unit* unit : units) {
        // Destroyed structures keep their bits as they are, while dead tanks are marked too, which
        // stops their respawn.
        const bool inRuins = unit->kind != Kind::Tank && unit->Has(state::kDead);
        if (unit->team == team && !inRuins) SetBits(*unit, unit->bits | state::kDefeated);
    }
}

void World::AddStatus(Tank& tank, Status status) {
    if (!tank.IsInPlay()) return;
    // The same source renews its effect instead of stacking it.
    std::erase_if(tank.statuses, [&](const Status& held) { return held.source == status.source; });
    tank.statuses.push_back(status);
    ApplyStatuses(tank);
}

void World::RemoveStatus(Tank& tank, int source) {
    if (std::erase_if(tank.statuses, [&](const Status& held) { return held.source == source; }) > 0)
        ApplyStatuses(tank);
}

void World::ApplyStatuses(Tank& tank) {
    // Starting from the bits without the status part means that a bit held by two statuses stays
    // set until both are gone. Speed factors multiply: 0.5 and 1.5 give 0.75.
    uint16_t bits = tank.bits & ~kStatusBits;
    float speedFactor = 1;
    for (const Status& status : tank.statuses) {
        bits |= status.bits;
        speedFactor *= status.speedFactor;
    }
    SetBits(tank, bits);
    if (std::exchange(tank.speedFactor, speedFactor) == speedFactor) return;
    tank.follower.speed = rules.tank.speed * speedFactor;
    Send({CommandId::Move,
          Payload().Write<MoveKind>(MoveKind::Speed).Write<float>(speedFactor).Write<uint8_t>(tank.nid)});
}

void World::Respawn(Tank& tank) {
    PlaceAtSpawn(tank);
    tank.health = tank.healthMax;
    // Goes out as a command of its own, so that clients see the bit rise before the next line
    // clears it.
    SetBits(tank, (tank.bits & ~state::kDead) | state::kReset);
    // Left set, it would read as a respawn to a player who joins later.
    SetBits(tank, tank.bits & ~state::kReset);
    SendCorrection(*this, tank);
}

void World::StepPlatforms() {
    if (now < nextPlatformPulse) return;
    nextPlatformPulse = now + rules.platform.pulse;
    for (Tank& tank : tanks) {
        const Structure& platform = *FindStructure(Kind::Platform, tank.team);
        // Dead tanks inside the circle need no test here, because `Heal` ignores them.
        if (Distance(tank.position, platform.position) < rules.platform.radius) {
            Heal(tank, tank.healthMax * rules.platform.share);
        }
    }
}

void World::StepPads() {
    for (Pad& pad : pads) {
        // A tank already waiting on the pad takes it in the same tick, and clients then get both
        // commands.
        if (!pad.stocked && now >= pad.restockAt) {
            pad.stocked = true;
            Send(PadState(pad, 0));
        }
        const auto taker = std::ranges::find_if(tanks, [&](const Tank& tank) {
            return pad.stocked && tank.IsInPlay() && Distance(tank.position, pad.position) < rules.pad.radius;
        });
        if (taker == tanks.end()) continue;
        pad.stocked = false;
        pad.restockAt = now + rules.pad.interval;
        Send(PadState(pad, taker->nid));
        for (Tank& tank : tanks) {
            if (tank.team != taker->team) continue;
            // All pads share one source, so a second pad restarts the time but adds no further
            // speed. Dead teammates get nothing, as `AddStatus` skips them.
            AddStatus(tank, {.source = kPadSource, .until = now + rules.pad.duration, .speedFactor = rules.pad.speed});
        }
    }
}

}  // namespace hb::standin
