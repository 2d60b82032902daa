#pragma once

#include "abilities/framework/ability.h"
#include "platform/scene/template.h"

namespace hb {

class Missile;

/// A volley of shells, one every `pulse`, from two muzzles in turn. The volley goes on after the activation, until
/// the shells run out or the tank may no longer fire.
class AbilityCannon : public Ability {
public:
    /// Has a `Missile`.
    Template cannonPrefab;
    /// Even shells leave from the first, odd ones from the second.
    std::vector<Ref<SceneObject>> cannonTransforms;

    void FireCannons(int index);

    void Describe(Bindings& bind) override;
    void TearDown() override;

private:
    void OnLoad() override;
    void On() override { FireCannons(0); }

    std::vector<Ref<Missile>> missiles;
};

}  // namespace hb
