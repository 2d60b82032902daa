#pragma once

#include "abilities/framework/ability.h"
#include "platform/scene/template.h"

namespace hb {

class AudioSource;
class Shot;

/// Spins the tank on the spot and fires both cannons every `pulse` as it turns: 720 degrees, or 1,080 with the first
/// unlock, after which the volleys come half as often.
class AbilityShotSpin : public Ability {
public:
    static constexpr float kDegreesPerSecond = 750;

    std::string turretLeftMeshName = "Left";
    std::string turretRightMeshName = "Right";
    /// Has a `Shot`.
    Template shotPrefab;
    int shotCount = 12;
    Ref<AudioSource> audioSource;

    /// False when every shell is in flight.
    bool Shoot(float angle, bool left);
    float TotalRotation() const { return totalRotation; }

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void TearDown() override;

private:
    static constexpr float kSlowerAfter = 720;

    void OnLoad() override;
    void On() override;
    void OnActiveUpdate() override;
    void Off() override;
    float SpinLimit() const;

    bool onLoaded = false;
    Ref<SceneObject> cannonTransformLeft;
    Ref<SceneObject> cannonTransformRight;
    std::vector<Ref<Shot>> shots;
    float shotTimer = 0;
    float totalRotation = 0;
    /// The ground angle of the first volley.
    float initialRotation = 0;
    ModifiableAttribute<bool>::Reference rotationHold;
};

}  // namespace hb
