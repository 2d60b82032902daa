#pragma once

#include "abilities/framework/ability.h"

namespace hb {

class InteractableTank;
class LineRenderer;
class ParticleSystem;
class Web;

/// Lays a web at the tank, tied to it by a line that snaps when the tank drives too far away. Each second that it
/// holds tanks, a leech runs along the line to the tank. The second press jumps behind a webbed tank.
class AbilityWeb : public Ability {
public:
    static constexpr float TeleportBehindOffset = 3.0f;
    static constexpr float LeechInterval = 1.0f;
    static constexpr float LeechDuration = 0.5f;

    Ref<hb::Web> Web;
    /// From the zone to the tank.
    Ref<LineRenderer> WebLineRenderer;
    /// Optional: travels from the zone to the tank at each leech.
    Ref<ParticleSystem> LeechEffect;
    /// The line's end on the tank's model; the tank itself when the model has none.
    Ref<SceneObject> WebLineEmitter;

    /// What the last leech drew, for every tank it held.
    float LeechedHealth() const { return leechedHealth; }
    bool IsLeeching() const { return leeching; }

    bool IsSecondaryUsable() override;
    void UpdateWebLineRenderer();

    void Describe(Bindings& bind) override;
    void TearDown() override;

private:
    void OnLoad() override;
    void On() override;
    void OnActiveUpdate() override;
    void OnSecondary() override;
    void Off() override;

    Vec3 EmitterPosition() const;
    void ShowLeech(bool shown) const;

    bool leeching = false;
    float lastLeechTime = 0;
    float leechedHealth = 0;
    float leechValue = 0;
};

/// The tanks caught in the web that `tank` has laid, if it has one out; none otherwise.
std::vector<Ref<InteractableTank>> WebbedTanks(const InteractableTank& tank);

}  // namespace hb
