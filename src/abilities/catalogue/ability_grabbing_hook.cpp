/*
 * Builds a stock of hidden hook effects on load and lends them out on activation.
 * GetDefaultTargets gathers the list, and OnTargets gives a target an idle hook, then schedules
 * the pull and the hiding. Until HideHooks runs, OnUpdate keeps the drawn line stretched between
 * the tank and the hooked target.
 */
#include "abilities/catalogue/ability_grabbing_hook.h"

#include "abilities/objects/damage.h"
#include "abilities/objects/grabbing_hook_effect.h"
#include "core/signals/invoking_action.h"
#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "game/tank/tank_move.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilityGrabbingHook::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, Prefab);
}

void AbilityGrabbingHook::OnLoad() {
    for (int count = 0; count < stats.units && Prefab; ++count) {
        const Ref<SceneObject> hook = Prefab.Instantiate(object);
        hook->SetActive(false);
        if (const Ref<GrabbingHookEffect> effect = hook->GetComponent<GrabbingHookEffect>()) {
            _grabbingHookEffect.push_back(effect);
        }
    }
}

AbilityGrabbingHook::Targets AbilityGrabbingHook::GetDefaultTargets(bool hasTarget) {
    targets.clear();
    // Without a commanded target there is nothing to search around, so the list stays empty.
    if (!hasTarget || !tank->targetInteractable) return targets;
    targets.push_back(tank->targetInteractable);
    const Vec3 first = targets[0]->object->Position();
    for (const Ref<Interactable>& candidate : Interactable::All()) {
        if (targets.size() >= stats.units) break;
        if (!candidate.As<InteractableTank>() || !Extensions::IsAliveEnemy(candidate, tank->team)) continue;
        // Nearness is measured from the first target, not from the tank, so a target may be picked
        // that is far from the tank itself.
        if (Length(Flat(candidate->object->Position() - first)) < stats.distance) targets.push_back(candidate);
    }
    return targets;
}

void AbilityGrabbingHook::OnTargets(const Targets& chosen) {
    for (const Ref<Interactable>& target : chosen) {
        if (!target) continue;
        // A hook is only the visual. When none is idle, the pull below is still scheduled.
        if (const Ref<GrabbingHookEffect> hook = FirstIdle(_grabbingHookEffect)) {
            hook->Target = target;
            hook->SetActive(true);
        }
        InvokingAction::Execute(this, [this, target] { GrabTarget(target); }, kPullDelay);
        InvokingAction::Execute(this, [this] { HideHooks(); }, kHideDelay);
    }
}

void AbilityGrabbingHook::GrabTarget(const Ref<Interactable>& target) {
    const Ref<InteractableTank> grabbed = target.As<InteractableTank>();
    // Checked at the time of the pull because the target may have died during kPullDelay.
    if (!Extensions::IsAlive(grabbed)) return;
    const Vec3 from = tank->object->Position();
    const Vec3 away = grabbed->object->Position() - from;
    const float length = std::max(0.001f, Length(away));
    // The fraction is capped at 1, so a target is never pushed outward. From 12 units away it is 3
    // / 12, which leaves the target 3 units from the tank; from 2 units away it is 2 / 2, and the
    // target stays put.
    grabbed->move->TransitToPosition(from + away * (std::min(offsetDistance, length) / length));
}

void AbilityGrabbingHook::HideHooks() {
    for (const Ref<GrabbingHookEffect>& hook : _grabbingHookEffect) {
        if (hook) hook->SetActive(false);
    }
}

void AbilityGrabbingHook::OnUpdate() {
    for (const Ref<GrabbingHookEffect>& hook : _grabbingHookEffect) {
        if (!hook || !hook->object->IsActive() || !hook->Target || !hook->Target->active || !hook->LineRenderer) {
            continue;
        }
        // Both ends are rewritten on each update because the tank and the target can move while
        // the hook shows.
        hook->LineRenderer->SetPoint(0, WithY(tank->object->Position(), kLineHeight));
        hook->LineRenderer->SetPoint(1, WithY(hook->Target->object->Position(), kLineHeight));
    }
}

void AbilityGrabbingHook::TearDown() { DestroyAll(_grabbingHookEffect); }

}  // namespace hb
