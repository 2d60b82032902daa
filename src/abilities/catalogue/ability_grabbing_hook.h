#pragma once

#include "abilities/framework/ability.h"
#include "platform/scene/template.h"

namespace hb {

class GrabbingHookEffect;

/// Throws a hook at each target and pulls it to just in front of the tank.
class AbilityGrabbingHook : public Ability {
public:
    /// How far in front of the tank a pulled target ends up.
    static constexpr float offsetDistance = 3.0f;

    /// Has a `GrabbingHookEffect`.
    Template Prefab;

    /// The commanded target, and the enemy tanks near it.
    Targets GetDefaultTargets(bool hasTarget) override;
    void GrabTarget(const Ref<Interactable>& target);

    void Describe(Bindings& bind) override;
    void OnUpdate() override;
    void TearDown() override;

private:
    static constexpr std::int32_t kPullDelay = 303;
    static constexpr std::int32_t kHideDelay = 606;
    static constexpr float kLineHeight = 2;

    void OnLoad() override;
    void OnTargets(const Targets& targets) override;
    void HideHooks();

    std::vector<Ref<GrabbingHookEffect>> _grabbingHookEffect;
    Targets targets;
};

}  // namespace hb
