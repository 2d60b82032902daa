#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what the match calls; the bodies are still to be written.
/// The pooled combat effects. Each plays at its target.
class FxPool : public Component {
public:
    static inline Ref<FxPool> Instance;

    static void AgentGhost(const SceneObject* /*target*/) {}
    static void ExplosionBig(const SceneObject* /*target*/) {}
    static void ExplosionTank(const SceneObject* /*target*/) {}
    static void ExplosionSmall(const SceneObject* /*target*/, float /*offset*/) {}
    static void Explosion(const SceneObject* /*target*/) {}
    static void Debris(const SceneObject* /*target*/) {}
    static void Homing(const SceneObject* /*target*/) {}
    /// With a `disableDelay` of 0 or less the smoke stays.
    static void SmokeBlack(const SceneObject* /*target*/, float /*offsetY*/, float /*disableDelay*/) {}
    static void Defeated(const SceneObject* /*target*/) {}
    /// Hides all black smoke. Like the next, it is also called when there is no match scene.
    static void SetInActive() {}
    static void ShowDistortShield(bool /*shown*/) {}
};

}  // namespace hb
