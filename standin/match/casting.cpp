/*
 * Takes each ability slot of a tank through its stages: Ready, Casting, Active, Cooldown and back
 * to Ready. UseAbility starts the round, StepAbilities moves it on by the world's clock, and
 * CancelCasts and FinishAbility end a stage early. Casting is skipped without a cast time and
 * Active without a duration. Stages change only through Enter here, which also restarts the time
 * that StepAbilities measures. Clients follow along through the commands sent on the way.
 */
#include "standin/match/casting.h"

#include "standin/match/effect_rules.h"
#include "standin/match/effects.h"

namespace hb::standin {
namespace {

using Stage = AbilitySlot::Stage;

/// A player aims from where the tank was a moment ago.
constexpr float kRangeSlack = 3;
// One bit for each argument that follows, here the targets and the location.
constexpr uint8_t kBothArguments = 0b11;

void Enter(const World& world, AbilitySlot& slot, Stage stage) {
    slot.stage = stage;
    slot.stageStart = world.now;
}

void Activate(World& world, Tank& tank, AbilitySlot& slot) {
    // An instant ability arrives here from Ready, so it has no casting time to record and sends no
    // Activate after its UseAccepted.
    if (slot.stage == Stage::Casting) {
        slot.timeSpentCasting = world.now - slot.stageStart;
        world.Send(Command::Remote(Call::Activate, tank.nid, slot.stats.id));
    }
    // A charge is spent on activation, not on use, so a cast that is broken off costs none.
    if (slot.stats.UsesCharges()) --slot.charges;
    Enter(world, slot, slot.stats.duration > 0 ? Stage::Active : Stage::Cooldown);
    BeginEffect(world, tank, slot);
}

void Recharge(const World& world, AbilitySlot& slot) {
    if (slot.charges >= static_cast<int>(slot.stats.charges)) return;
    // One charge returns per cooldown, and the clock for the next starts at the following step.
    // With a cooldown of 10 and both of two charges spent at 0, the first is back at about 10 and
    // the second at about 20.
    if (!slot.rechargeStart) slot.rechargeStart = world.now;
    if (world.now - *slot.rechargeStart < slot.stats.cooldown) return;
    ++slot.charges;
    slot.rechargeStart.reset();
}

}  // namespace

bool UseAbility(World& world, Tank& tank, AbilitySlot& slot, Vec3 location) {
    const AbilityStats& stats = slot.stats;
    const bool able = world.running && tank.IsInPlay() && !tank.Has(state::kStunned);
    if (!able || slot.stage != Stage::Ready || (stats.type & AbilityStats::kTypeShot) != 0) return false;

    const bool atLocation = (stats.bit & AbilityStats::kAtLocation) != 0;
    if (atLocation && Distance(tank.position, location) > stats.range + kRangeSlack) return false;
    // A web lies where its tank stood, and the pounce looks for prey there.
    const bool laysWeb = RuleOf(stats.id).special == Special::JumpBehind;
    // Packing and unpacking gives the server the same rounded position that clients get from the
    // packed form below.
    slot.location = PositionOf(PackPose(atLocation ? location : laysWeb ? tank.position : Vec3()));
    slot.targets.clear();
    if (!atLocation && (stats.bit & (AbilityStats::kNeedsTarget | AbilityStats::kOnTargets)) != 0) {
        slot.targets = ChooseTargets(world, tank, slot, stats.range + kRangeSlack);
        // A refusal here leaves the slot in Ready and sends nothing, though its location and
        // targets have been overwritten.
        if (slot.targets.empty()) return false;
        // Clients use a single-target ability only on the tank's own target, so that is what it aims at now.
        if ((stats.bit & AbilityStats::kNeedsTarget) != 0 && tank.targetNid != slot.targets.front()) {
            world.SetTarget(tank, slot.targets.front());
        }
    }

    // Only after all checks, so a refused use does not break a cast in progress. This slot is in
    // Ready and is not touched.
    CancelCasts(world, tank, CancelReason::CancelOrder);
    world.Send(Command::Remote(
        Call::UseAccepted, tank.nid, stats.id,
        Payload().Write<uint8_t>(kBothArguments).List(slot.targets).Write<int32_t>(PackPose(slot.location))));
    if ((stats.bit & AbilityStats::kStopsTank) != 0) {
        tank.follower.ResetPath();
        tank.wantedYaw.reset();
    }
    if (stats.casttime > 0) {
        Enter(world, slot, Stage::Casting);
    } else {
        Activate(world, tank, slot);
    }
    return true;
}

// The slot's stage is neither tested nor changed here, so SecondaryEffect can be given a slot in
// any stage.
void UseSecondary(World& world, Tank& tank, AbilitySlot& slot) {
    if (!world.running || !tank.IsInPlay()) return;
    world.Send(Command::Remote(Call::Secondary, tank.nid, slot.stats.id));
    SecondaryEffect(world, tank, slot);
}

void CancelCasts(World& world, Tank& tank, CancelReason reason) {
    for (AbilitySlot& slot : tank.abilities) {
        if (slot.stage != Stage::Casting) continue;
        // Damage breaks only casts with that trait, while the other reasons break every cast.
        if (reason == CancelReason::DamageTaken && !TraitsOf(slot).brokenByDamage) continue;
        world.Send(
            Command::Remote(Call::CancelCasting, tank.nid, slot.stats.id, Payload().Write<CancelReason>(reason)));
        // Such an ability takes effect early instead of being lost: cast at 10 and cancelled at
        // 10.4, it activates with 0.4 as its casting time. Others return to Ready without a
        // cooldown.
        if (TraitsOf(slot).alwaysFinishesCast) {
            Activate(world, tank, slot);
        } else {
            Enter(world, slot, Stage::Ready);
        }
    }
}

void FinishAbility(World& world, Tank& tank, AbilitySlot& slot) {
    if (slot.stage != Stage::Active) return;
    // The stage changes before the effect ends, so a further call to FinishAbility from within
    // EndEffect would return at once.
    Enter(world, slot, Stage::Cooldown);
    EndEffect(world, tank, slot);
    if (TraitsOf(slot).endedByServer) world.Send(Command::Remote(Call::FinishActivating, tank.nid, slot.stats.id));
}

void StepAbilities(World& world, Tank& tank) {
    if (!tank.IsInPlay()) CancelCasts(world, tank, CancelReason::Death);
    for (AbilitySlot& slot : tank.abilities) {
        if (slot.stats.UsesCharges()) Recharge(world, slot);
        // Measured once per slot, and the switch runs one case, so time moves a slot by at most
        // one stage per step.
        const float elapsed = world.now - slot.stageStart;
        switch (slot.stage) {
            case Stage::Ready: break;
            case Stage::Casting:
                if (elapsed >= slot.stats.casttime) Activate(world, tank, slot);
                break;
            case Stage::Active:
                if (elapsed < slot.stats.duration && tank.IsInPlay()) {
                    StepEffect(world, tank, slot);
                } else {
                    FinishAbility(world, tank, slot);
                }
                break;
            case Stage::Cooldown:
                // With charges, the slot is ready again as soon as one is left, and the cooldown
                // counts in Recharge instead.
                if (slot.stats.UsesCharges() ? slot.charges > 0 : elapsed >= slot.stats.cooldown) {
                    Enter(world, slot, Stage::Ready);
                }
                break;
        }
    }
}

std::optional<Command> DescribeAbility(const World& world, const Tank& tank, const AbilitySlot& slot) {
    // A slot that is ready and not recharging has nothing to report.
    if (slot.stage == Stage::Ready && !slot.rechargeStart) return std::nullopt;
    constexpr uint16_t kAllTenArguments = 0x3FF;
    constexpr float kNotSet = -1;
    Payload arguments;
    arguments.Write<uint16_t>(kAllTenArguments)
        .Write<Stage>(slot.stage)
        .Write<uint8_t>(slot.charges)
        .Write<float>(world.now);
    // Only the current stage has a start time. A slot active since 12.5 writes -1, 12.5, -1.
    for (const Stage stage : {Stage::Casting, Stage::Active, Stage::Cooldown}) {
        arguments.Write<float>(slot.stage == stage ? slot.stageStart : kNotSet);
    }
    arguments.Write<float>(slot.rechargeStart.value_or(kNotSet)).Write<int32_t>(PackPose(slot.location));
    arguments.List(slot.targets).Write<float>(kNotSet);
    return Command::Remote(Call::AbilityState, tank.nid, slot.stats.id, arguments);
}

}  // namespace hb::standin
