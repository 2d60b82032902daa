/*
 * Registers each ability under its tank's network id and its own id, loads its stats and decides
 * whether it can be used. OnCreate waits for the tank's network id, OnTankNid then fills the
 * registry, and Init sets stats, target type, flags and charges before the subclass's OnLoad.
 * IsUsable and the targeting helpers read those values, so they mean nothing before Init.
 */
#include "abilities/framework/ability.h"

#include "abilities/framework/sub_ability.h"
#include "core/tables/tables.h"
#include "game/match/game_manager.h"
#include "game/tank/interactable_tank.h"
#include "net/rpc/rp_command.h"
#include "platform/render/animation/animator.h"
#include "platform/scene/bindings.h"

namespace hb {
namespace {

/// Lower tiers have no upgrades, and the highest value stands for no tier at all.
constexpr std::uint8_t kFirstUpgradedTier = 2;
constexpr std::uint8_t kNoTier = 255;

// The order decides when a row has several bits: one with both UsingTargetLocation and
// NeedTargetInRange aims at a location, though FlagsOf still makes it require a target in range.
AbilityTargetType TargetTypeOf(BitAbility bit) {
    if (HasAny(bit, BitAbility::UsingTargetLocation)) return AbilityTargetType::LocationTarget;
    if (HasAny(bit, BitAbility::OnTargets)) return AbilityTargetType::MultiTarget;
    if (HasAny(bit, BitAbility::NeedTargetInRange)) return AbilityTargetType::SingleTarget;
    return AbilityTargetType::NoTarget;
}

AbilityFlags FlagsOf(const DataAbility& stats) {
    AbilityFlags flags = AbilityFlags::None;
    if (stats.casttime > 0) flags |= AbilityFlags::CastTime;
    // A row with a single charge does not count as using charges, so IsUsable ignores its count.
    if (stats.charges >= 2) flags |= AbilityFlags::Charges;
    if (HasAny(stats.bit, BitAbility::NeedTargetInRange)) flags |= AbilityFlags::NeedsTargetInRange;
    if (HasAny(stats.bit, BitAbility::LimitedToTanks)) flags |= AbilityFlags::OnlyTargetsTanks;
    return flags;
}

// The pointer leads into the vector, so it must not be kept across a registration or Cleanup.
Ability::Registration* FindRegistration(std::uint8_t tankNid, std::uint8_t id) {
    for (Ability::Registration& entry : Ability::abilities) {
        if (entry.tankNid == tankNid && entry.id == id) return &entry;
    }
    return nullptr;
}

}  // namespace

Ref<Ability> Ability::Find(std::uint8_t tankNid, std::uint8_t abilityId) {
    const Registration* entry = FindRegistration(tankNid, abilityId);
    return entry != nullptr ? entry->ability : nullptr;
}

void Ability::Cleanup() {
    buttons.clear();
    abilities.clear();
}

bool Ability::isServer() { return GameManager::onBoarding; }

void Ability::Describe(Bindings& bind) { HB_FIELDS(bind, id, tank, triggerAnimatorName); }

void Ability::OnCreate() {
    if (!tank) tank = object->GetComponentInParent<InteractableTank>();
    tank->onTankNidSet.Add(this, &Ability::OnTankNid);
}

void Ability::OnTankNid() {
    if (Registration* earlier = FindRegistration(tank->nid, id)) {
        earlier->ability = this;
    } else {
        abilities.push_back({tank->nid, id, this});
    }
    // Comes after the registration, so that Find already returns this ability when the tank is
    // told.
    tank->AbilityInitialized();
}

void Ability::Init(std::uint8_t tier) {
    if (init) return;
    stats = RowById(AbilityIO::data, id);
    // Tiers 0, 1 and 255 keep the plain row; tier 3, for example, gets the upgrades of every tier
    // up to 3.
    if (tier >= kFirstUpgradedTier && tier != kNoTier) stats = UpdateStatsToCurrentTier(tier, stats, false);
    targetType = TargetTypeOf(stats.bit);
    flags = FlagsOf(stats);
    if (UsesCharges()) SetCharges(stats.charges);
    // The row names the sub-ability that the server may trigger on top of a use.
    if (stats.subAbility != 0) subAbilities[stats.subAbility] = SubAbility::KindOf(stats.subAbility);

    if (tank->isLocalObject) RPCommand::SendToServer(RpcMethod::RequestAbilityState, *this);
    // OnLoad runs before the stats are handed to the tank, so changes that a subclass makes to
    // them there are included.
    OnLoad();
    tank->abilities.push_back(stats);
    init = true;
}

void Ability::SetCharges(int value) {
    // The new value is stored before the event is raised, so listeners read the new count; setting
    // the same value raises nothing.
    if (std::exchange(charges, value) != value) OnChargesChanged.Raise(*this);
}

bool Ability::IsUsable() {
    if (state != AbilityState::Ready || (UsesCharges() && charges <= 0)) return false;
    if (HasFlag(AbilityFlags::NeedsTargetInRange) && !IsCommandedTargetInRange()) return false;
    if (HasFlag(AbilityFlags::OnlyTargetsTanks) && !tank->targetInteractable.As<InteractableTank>()) return false;
    // An ability that aims at targets also needs someone to hit: the commanded target or, failing
    // that, an enemy in range.
    return !AimsAtTargets() || !GetDefaultTargets(tank->targetInteractable != nullptr).empty();
}

Ability::Targets Ability::GetDefaultTargets(bool hasTarget) {
    if (hasTarget && IsCommandedTargetInRange()) return {tank->targetInteractable};
    const std::uint8_t closest = Interactable::GetClosestEnemyNidAtLocation(
        tank->team, tank->object->Position(), stats.range, TypeInteractable::AutoTargetable, true);
    // A network id of 0 means that no enemy was found.
    const Ref<Interactable> enemy = closest == 0 ? nullptr : Interactable::GetByNid(closest);
    return enemy ? Targets{enemy} : Targets{};
}

bool Ability::AimsAtTargets() const {
    return targetType == AbilityTargetType::SingleTarget || targetType == AbilityTargetType::MultiTarget;
}

float Ability::SqrDistanceTo(Vec3 point) const { return SqrLength(Flat(point - tank->object->Position())); }

// Compares squares of ground distances, and the edge is outside: with range 10, a target 6 and 8
// units away along the axes gives 100 < 100, which is false.
bool Ability::IsCommandedTargetInRange() const {
    const Ref<Interactable>& target = tank->targetInteractable;
    return target && SqrDistanceTo(target->object->Position()) < stats.range * stats.range;
}

void Ability::PlayTriggerAnimation() const {
    if (!triggerAnimatorName.empty() && tank->animator) tank->animator->Play(triggerAnimatorName);
}

}  // namespace hb
