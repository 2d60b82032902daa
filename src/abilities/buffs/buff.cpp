/*
 * Applies a buff to the interactable on its object and takes it back when the component is
 * destroyed. The start finds the target, hooks its damage and schedules the end; each frame then
 * checks for death and deals damage. What the start adds, OnDestroy must remove.
 */
#include "abilities/buffs/buff.h"

#include "core/logging/debug.h"
#include "core/signals/invoking_action.h"
#include "game/interactable/interactable_state.h"
#include "game/match/game_manager.h"
#include "game/tank/interactable_tank.h"
#include "game/tank/tank_move.h"

namespace hb {

bool Buff::isServer() { return GameManager::onBoarding; }

void Buff::OnStart() {
    isSetUp = true;
    target = object->GetComponent<Interactable>();
    tank = target.As<InteractableTank>();
    if (target) {
        AffectTarget();
    } else {
        Debug::LogError("Target was null in buff Start()");
    }
    if (tank) AffectTank();
    // A duration of 2.5 becomes 2500 milliseconds.
    if (Duration > 0) InvokingAction::Execute(this, [this] { Destroy(); }, TruncateToInt(Duration * 1000));
    SetUp();
}

void Buff::AffectTarget() {
    nextDamageTakenTime = Time::Now() + DamageTakenInterval;
    spawnEffect = CreateEffect(SpawnEffectPrefab);
    activatedEffect = CreateEffect(ActivatedEffectPrefab, object);
    if (DamageTakenFactor == 1) return;
    target->OnModifyDamageTaken.Add(this, [this](auto&&, auto& hit) { hit.DamageAmount *= DamageTakenFactor; });
}

void Buff::AffectTank() {
    // Set ahead of the server check, so a client has an instigator too. A target that is not a
    // tank gets no default, and without one no damage is dealt.
    if (!Instigator) Instigator = tank;
    if (!isServer()) return;
    if (tank->move) speedModifier = tank->move->AddSpeedModifier(MoveSpeedFactor);
    if (Stun) Extensions::BitSet(tank, BitInteractable::Stunned);
}

void Buff::OnUpdate() {
    if (target && Extensions::IsDead(target)) {
        Destroy();
        return;
    }
    if (isServer()) DealDamageOverTime();
    OnTick();
}

void Buff::DealDamageOverTime() {
    if (!target || !Instigator || DamagePerSecond <= 0) {
        nextDamageTakenTime = Time::Now() + DamageTakenInterval;
    } else if (Time::Now() >= nextDamageTakenTime) {
        // Counted from the due time, not from now, so late frames do not add up: a hit due at 5.0
        // and dealt at 5.03 is followed by one at 6.0.
        nextDamageTakenTime += DamageTakenInterval;
        // The whole per-second amount is right only while the interval is one second.
        target->Damage(DamagePerSecond, Instigator->nid, nullptr);
    }
}

void Buff::OnDestroy() {
    // It was replaced in the frame in which it was added.
    if (!isSetUp) return;
    if (target) {
        if (spawnEffect) spawnEffect->Destroy();
        if (activatedEffect) activatedEffect->Destroy();
        // A scene that is being unloaded leaves no effect behind in the next.
        if (object->IsActiveInHierarchy()) CreateEffect(DestructionEffectPrefab);
        target->OnModifyDamageTaken.RemoveAll(this);
    } else {
        Debug::LogError("Target was null in buff OnDestroy()");
    }
    if (isServer()) {
        speedModifier.Remove();
        if (tank && Stun) Extensions::BitClear(tank, BitInteractable::Stunned);
    }
    TearDown();
}

Ref<SceneObject> Buff::CreateEffect(const Template& effect, SceneObject* parent) const {
    return effect ? effect.Instantiate(object->Position(), object->Rotation(), parent) : nullptr;
}

}  // namespace hb
