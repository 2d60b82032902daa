#pragma once

#include "abilities/framework/ability.h"
#include "platform/physics/collider.h"
#include "platform/scene/template.h"

namespace hb {

class AudioSource;
class Shot;

/// A tank's basic shot. It has no button: the turrets fire it.
class AbilityShot : public Ability {
public:
    /// Has a `Shot`.
    Template shotPrefab;
    /// Optional.
    Ref<AudioSource> audioSource;
    /// The layers of the tank's enemies.
    LayerMask hitMask = 0;

    /// False when every shell is in flight.
    bool Shooting(const SceneObject& cannonTransform, float targetHeight);

    void Describe(Bindings& bind) override;
    void TearDown() override;

private:
    void OnLoad() override;

    std::vector<Ref<Shot>> shots;
};

}  // namespace hb
