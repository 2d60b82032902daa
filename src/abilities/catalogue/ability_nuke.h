#pragma once

#include "abilities/framework/ability.h"

namespace hb {

/// A ring that grows while the cast runs, then a blast as large as the ring had grown. Letting go of the button
/// sets it off early, smaller.
class AbilityNuke : public Ability {
public:
    /// The growing ring.
    Ref<SceneObject> UI;
    /// The blast.
    Ref<SceneObject> FX;

    /// The share of the cast completed.
    float CurrentScale() const { return currentScale; }

    void Describe(Bindings& bind) override;
    void OnUpdate() override;

private:
    void OnLoad() override;
    void OnCasting() override;
    void On() override;

    Vec3 FxBaseScale{1};
    Vec3 UiBaseScale{1};
    float currentScale = 0;
};

}  // namespace hb
