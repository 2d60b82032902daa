#include "standin/match/effects.h"

#include <algorithm>
#include <array>

#include "standin/match/driving.h"
#include "standin/match/effect_rules.h"

namespace hb::standin {
namespace {

/// Where a pulled or grabbed tank ends up, in front of its captor.
constexpr float kGrabDistance = 3;
/// How far behind a webbed tank the web's pounce lands.
constexpr float kBehindWebbed = 3;
/// How long a thrown hook or a flying missile takes to arrive.
constexpr float kHookDelay = 0.3f;
constexpr float kFlightTime = 0.6f;
constexpr float kMineCheckInterval = 0.25f;
/// How long laid mines wait for an enemy before they go off by themselves.
constexpr float kMineLife = 12;
/// How often a sub-ability's area takes in the tanks on it, and how long its hold on each outlasts that.
constexpr float kSubAbilityPulse = 0.5F;
constexpr float kSubAbilityHold = 1;
constexpr uint8_t kThreeArguments = 0b111;
/// Statuses from sub-abilities, apart from those of abilities, which use their ids.
constexpr int kSubAbilitySource = 1000;

/// Every unit within `radius` of a point that the rule acts on.
std::vector<Unit*> Reached(World& world, const Tank& tank, const EffectRule& rule, Vec3 centre, float radius) {
    std::vector<Unit*> reached;
    for (Unit* unit : world.Units()) {
        if (!unit->IsInPlay() || Distance(Flat(unit->position), Flat(centre)) > radius) continue;
        const bool friendly = unit->team == tank.team;
        if (rule.friends ? friendly : unit->IsTargetOf(tank)) reached.push_back(unit);
    }
    return reached;
}

/// Moves a tank as its clients move it by themselves, without telling them.
void Mirror(Tank& tank, Vec3 point) {
    tank.follower.Warp(point, PathFollower::kRescueReach);
    tank.position = tank.follower.Position();
}

float RadiusOf(const AbilitySlot& slot, const EffectRule& rule) {
    const float radius = slot.stats.radius > 0 ? slot.stats.radius : slot.stats.range;
    if (!rule.traits.alwaysFinishesCast || slot.stats.casttime <= 0) return radius;
    // A blast let off early is as large as it had grown.
    return radius * std::clamp(slot.timeSpentCasting / slot.stats.casttime, 0.0F, 1.0F);
}

Vec3 CentreOf(const Tank& tank, const AbilitySlot& slot, const EffectRule& rule) {
    return rule.reach == Reach::AroundLocation ? slot.location : tank.position;
}

void Apply(World& world, Tank& tank, const AbilitySlot& slot, const EffectRule& rule, Unit& unit) {
    const AbilityStats& stats = slot.stats;
    if (rule.damage && stats.damage > 0) world.Damage(unit, stats.damage, tank);
    if (rule.heal && stats.healing > 0) world.Heal(unit, stats.healing, &tank);
    Tank* other = world.AsTank(&unit);
    if (other == nullptr || (rule.bits == 0 && !rule.speed && rule.damageTakenFactor == 1)) return;
    const float seconds = rule.statusSeconds > 0 ? rule.statusSeconds : std::max(stats.duration, 1.0F);
    world.AddStatus(*other, {.source = stats.id,
                             .until = world.now + seconds,
                             .bits = rule.bits,
                             .speedFactor = rule.speed ? stats.speed : 1,
                             .damageTakenFactor = rule.damageTakenFactor});
}

/// One pulse of the rule: on the chosen targets, or on whatever stands in its reach.
void Pulse(World& world, Tank& tank, const AbilitySlot& slot, const EffectRule& rule) {
    switch (rule.reach) {
        case Reach::None: return;
        case Reach::Self: Apply(world, tank, slot, rule, tank); return;
        case Reach::Targets:
            for (const uint8_t nid : slot.targets) {
                if (Unit* unit = world.FindUnit(nid); unit != nullptr && unit->IsInPlay()) {
                    Apply(world, tank, slot, rule, *unit);
                }
            }
            return;
        case Reach::Nearest:
            if (Unit* unit = world.NearestEnemy(tank, tank.position, slot.stats.range)) {
                Apply(world, tank, slot, rule, *unit);
            }
            return;
        case Reach::Around:
        case Reach::AroundLocation:
            for (Unit* unit : Reached(world, tank, rule, CentreOf(tank, slot, rule), RadiusOf(slot, rule))) {
                Apply(world, tank, slot, rule, *unit);
            }
            return;
    }
}

/// The landing point of a dash or a leap: the point itself, or the full range towards it.
Vec3 Destination(const Tank& tank, const AbilitySlot& slot, const EffectRule& rule) {
    if (rule.move != Move::Dash) return slot.location;
    const Vec3 way = Flat(slot.location - tank.position);
    const float length = Length(way);
    return length > 0 ? tank.position + way * (slot.stats.range / length) : tank.position;
}

void Grab(World& world, Tank& tank, const AbilitySlot& slot) {
    for (const uint8_t nid : slot.targets) {
        Tank* grabbed = world.AsTank(world.FindUnit(nid));
        if (grabbed == nullptr || !grabbed->IsInPlay()) continue;
        const Vec3 away = grabbed->position - tank.position;
        const float length = std::max(0.001F, Length(away));
        Mirror(*grabbed, tank.position + away * (std::min(kGrabDistance, length) / length));
    }
}

void Capture(World& world, Tank& tank, const AbilitySlot& slot) {
    std::vector<uint8_t> caught;
    const Vec3 aim = Flat(slot.location - tank.position);
    const float halfAngle = glm::radians(std::max(slot.stats.angle, 1.0F)) / 2;
    for (Tank& other : world.tanks) {
        if (!other.IsTargetOf(tank)) continue;
        const Vec3 way = Flat(other.position - tank.position);
        const float length = Length(way);
        if (length <= 0 || length > slot.stats.range || Length(aim) <= 0) continue;
        if (std::acos(std::clamp(Dot(way / length, Normalized(aim)), -1.0F, 1.0F)) > halfAngle) continue;
        caught.push_back(other.nid);
        world.Damage(other, slot.stats.damage, tank);
        Mirror(other, slot.location);
    }
    world.Send(Command::Remote(
        Call::Capture, tank.nid, slot.stats.id,
        Payload().List(caught).Write<float>(slot.location.x).Write<float>(slot.location.z).Write<bool>(false)));
}

void SendMines(World& world, const Tank& tank, uint8_t id, const std::array<int32_t, 4>& mines) {
    Payload values;
    values.Write<uint8_t>(static_cast<uint8_t>(mines.size()));
    for (const int32_t mine : mines) values.Write<int32_t>(mine);
    world.Send(Command::Remote(Call::Mines, tank.nid, id, values));
}

/// Detonates the laid mines that an enemy has come near, and all of them once they have waited long enough.
void WatchMines(World& world, Tank& tank, AbilityStats stats, std::array<Vec3, 4> places, std::array<int32_t, 4> mines,
                float until) {
    bool changed = false;
    for (std::size_t index = 0; index < mines.size(); ++index) {
        if (mines[index] == 0) continue;
        const bool late = world.now >= until || !tank.IsInPlay();
        Unit* victim = world.NearestEnemy(tank, places[index], std::max(stats.radius, 1.0F));
        if (!late && victim == nullptr) continue;
        mines[index] = 0;
        changed = true;
        EffectRule blast{.reach = Reach::Around, .damage = true};
        for (Unit* unit : Reached(world, tank, blast, places[index], stats.radius)) {
            world.Damage(*unit, stats.damage, tank);
        }
    }
    if (changed) SendMines(world, tank, stats.id, mines);
    if (std::ranges::any_of(mines, [](int32_t mine) { return mine != 0; })) {
        world.After(kMineCheckInterval, [&world, &tank, stats, places, mines, until] {
            WatchMines(world, tank, stats, places, mines, until);
        });
    }
}

void LayMines(World& world, Tank& tank, const AbilitySlot& slot) {
    std::array<Vec3, 4> places;
    std::array<int32_t, 4> mines{};
    for (std::size_t index = 0; index < mines.size(); ++index) {
        const float angle = glm::radians(static_cast<float>(index) * 90);
        places[index] = tank.position + Vec3(std::cos(angle), 0, std::sin(angle)) * slot.stats.range;
        mines[index] = PackMine(places[index], tank.yaw);
    }
    SendMines(world, tank, slot.stats.id, mines);
    world.After(kMineCheckInterval, [&world, &tank, stats = slot.stats, places, mines, until = world.now + kMineLife] {
        WatchMines(world, tank, stats, places, mines, until);
    });
}

/// Slows the enemies on a sub-ability's area, now and every pulse until it melts.
void HoldOnArea(World& world, Tank& tank, SubAbilityStats stats, Vec3 centre, float until) {
    const EffectRule onEnemies{.reach = Reach::Around};
    for (Unit* unit : Reached(world, tank, onEnemies, centre, stats.radius)) {
        if (Tank* other = world.AsTank(unit)) {
            world.AddStatus(*other, {.source = kSubAbilitySource + stats.id,
                                     .until = std::min(world.now + kSubAbilityHold, until),
                                     .speedFactor = stats.speed});
        }
    }
    if (world.now + kSubAbilityPulse < until) {
        world.After(kSubAbilityPulse,
                    [&world, &tank, stats, centre, until] { HoldOnArea(world, tank, stats, centre, until); });
    }
}

/// The sub-ability that the ability's row names, where its clients place it: on the first target, else at the point,
/// else at the tank.
void TriggerSubAbility(World& world, Tank& tank, const AbilitySlot& slot) {
    const auto row = std::ranges::find(world.rules.subAbilities, slot.stats.subAbility, &SubAbilityStats::id);
    if (row == world.rules.subAbilities.end()) return;
    const bool atLocation = (slot.stats.bit & AbilityStats::kAtLocation) != 0;
    Vec3 centre = atLocation ? slot.location : tank.position;
    if (!slot.targets.empty()) {
        const Unit* target = world.FindUnit(slot.targets.front());
        centre = target != nullptr ? target->position : Vec3();
    }
    world.Send(Command::Remote(Call::TriggerSubAbility, tank.nid, slot.stats.id,
                               Payload()
                                   .Write<uint8_t>(kThreeArguments)
                                   .List(slot.targets)
                                   .Write<int32_t>(atLocation ? PackPose(slot.location) : 0)
                                   .Write<uint8_t>(row->id)));
    HoldOnArea(world, tank, *row, centre, world.now + row->duration);
}

}  // namespace

EffectTraits TraitsOf(const AbilitySlot& slot) { return RuleOf(slot.stats.id).traits; }

std::vector<uint8_t> ChooseTargets(World& world, Tank& tank, const AbilitySlot& slot, float range) {
    const bool tanksOnly = (slot.stats.bit & AbilityStats::kTanksOnly) != 0;
    Unit* target = world.FindUnit(tank.targetNid);
    if (target == nullptr || !target->IsTargetOf(tank) || Distance(tank.position, target->position) >= range ||
        (tanksOnly && target->kind != Kind::Tank)) {
        target = world.NearestEnemy(tank, tank.position, range, tanksOnly);
    }
    if (target == nullptr) return {};
    std::vector<uint8_t> chosen{target->nid};
    const EffectRule& rule = RuleOf(slot.stats.id);
    if (rule.chain == 0) return chosen;
    // Each further link is the nearest enemy not yet chosen within range of the last one.
    while (chosen.size() < rule.chain) {
        Unit* next = nullptr;
        float best = rule.hop > 0 ? slot.stats.distance : range;
        for (Unit* unit : world.Units()) {
            if (!unit->IsTargetOf(tank) || std::ranges::find(chosen, unit->nid) != chosen.end()) continue;
            if (rule.hop > 0 && unit->kind != Kind::Tank) continue;
            const float distance = Distance(unit->position, target->position);
            if (distance < best) {
                best = distance;
                next = unit;
            }
        }
        if (next == nullptr) break;
        chosen.push_back(next->nid);
        if (rule.hop == 0) target = next;
    }
    if (rule.fillsTubes && chosen.size() < 4) {
        static constexpr std::array<std::array<std::size_t, 3>, 4> kRepeats{{{}, {0}, {0, 1}, {0}}};
        const std::size_t links = chosen.size();
        for (std::size_t index = 0; index < (links == 2 ? 2U : 1U); ++index)
            chosen.push_back(chosen[kRepeats[links][index]]);
    }
    return chosen;
}

void BeginEffect(World& world, Tank& tank, AbilitySlot& slot) {
    const EffectRule& rule = RuleOf(slot.stats.id);
    if (rule.selfBits != 0) {
        world.AddStatus(tank, {.source = -slot.stats.id,
                               .until = world.now + std::max(slot.stats.duration, 0.1F),
                               .bits = rule.selfBits,
                               .speedFactor = rule.selfSpeed ? slot.stats.speed : 1});
    } else if (rule.selfSpeed) {
        world.AddStatus(
            tank,
            {.source = -slot.stats.id, .until = world.now + slot.stats.duration, .speedFactor = slot.stats.speed});
    }
    switch (rule.move) {
        case Move::ToSpawn: world.PlaceAtSpawn(tank); break;
        case Move::Grab: world.After(kHookDelay, [&world, &tank, slot] { Grab(world, tank, slot); }); break;
        case Move::Leap:
        case Move::Dash: tank.follower.ResetPath(); break;
        default: break;
    }
    if (rule.special == Special::Mines) LayMines(world, tank, slot);
    if (rule.timing == Timing::Start) Pulse(world, tank, slot, rule);
    if (rule.timing == Timing::Flight) {
        world.After(kFlightTime, [&world, &tank, slot, rule] { Pulse(world, tank, slot, rule); });
    }
    slot.nextPulse = world.now + slot.stats.pulse;
}

void StepEffect(World& world, Tank& tank, AbilitySlot& slot) {
    const EffectRule& rule = RuleOf(slot.stats.id);
    if (rule.timing != Timing::Pulsed || world.now < slot.nextPulse) return;
    slot.nextPulse = world.now + std::max(slot.stats.pulse, 0.1F);
    Pulse(world, tank, slot, rule);
}

void SecondaryEffect(World& world, Tank& tank, AbilitySlot& slot) {
    const EffectRule& rule = RuleOf(slot.stats.id);
    if (rule.special != Special::JumpBehind) return;
    // The web's secondary, as the client makes it: just behind the nearest enemy caught in it, kept inside the web.
    const float radius = std::max(slot.stats.radius, 1.0F);
    Unit* prey = world.NearestEnemy(tank, slot.location, radius, true);
    if (Tank* caught = world.AsTank(prey)) {
        const Vec3 facing = Vec3(std::sin(glm::radians(caught->yaw)), 0, std::cos(glm::radians(caught->yaw)));
        const Vec3 offset = Flat(caught->position - facing * kBehindWebbed - slot.location);
        const float length = std::max(0.001F, Length(offset));
        Mirror(tank, Flat(slot.location) + offset * (std::min(length, radius) / length));
    }
}

void EndEffect(World& world, Tank& tank, AbilitySlot& slot) {
    const EffectRule& rule = RuleOf(slot.stats.id);
    if (rule.move == Move::Leap || rule.move == Move::Dash) Mirror(tank, Destination(tank, slot, rule));
    if (rule.special == Special::Capture) Capture(world, tank, slot);
    if (rule.timing == Timing::End) Pulse(world, tank, slot, rule);
    // What follows an ability takes over where it ends.
    if (slot.stats.subAbility != 0) TriggerSubAbility(world, tank, slot);
    // A status that lasts as long as the ability goes with it, whichever way it ends.
    if (rule.selfBits != 0 || rule.selfSpeed) world.RemoveStatus(tank, -slot.stats.id);
}

}  // namespace hb::standin
