#pragma once

#include <vector>

#include "platform/scene/template.h"

namespace hb {

/// The combat effects, made once and reused for the whole run. Each plays at its target and hides itself when it is
/// over. A request is dropped when every effect of its kind is busy, or when there is no instance.
class FxPool : public Component {
public:
    static inline Ref<FxPool> Instance;

    static void AgentGhost(const SceneObject* target);
    static void ExplosionBig(const SceneObject* target);
    static void ExplosionTank(const SceneObject* target);
    /// `offset` is the height to play at.
    static void ExplosionSmall(const SceneObject* target, float offset);
    static void Explosion(const SceneObject* target);
    static void Debris(const SceneObject* target);
    static void Homing(const SceneObject* target);
    /// With a `disableDelay` of 0 or less the smoke stays.
    static void SmokeBlack(const SceneObject* target, float offsetY, float disableDelay);
    static void Defeated(const SceneObject* target);
    /// Hides all black smoke.
    static void SetInActive();
    /// The veil over the arena before and after a match.
    static void ShowDistortShield(bool shown);

    void Describe(Bindings& bind) override;
    void OnCreate() override { Instance = this; }
    void OnStart() override;

private:
    struct Pool {
        const char* name;
        size_t size;
        Template effect = {};
        std::vector<Ref<SceneObject>> slots = {};
    };

    static Ref<SceneObject> FirstIdle(Pool FxPool::* pool);
    static void Play(Pool FxPool::* pool, const SceneObject* target, float height);
    static void Show(SceneObject& effect, Vec3 position);
    std::vector<Pool*> Pools();

    Pool agentGhost{"agentGhost", 3};
    Pool explosionBig{"explosionBig", 2};
    Pool explosionSmall{"explosionSmall", 10};
    Pool explosionTank{"explosionTank", 4};
    Pool explosion{"explosion", 24};
    Pool debris{"debris", 30};
    Pool homing{"homing", 5};
    Pool smokeBlack{"smokeBlack", 6};
    Pool defeated{"defeated", 5};
    Ref<SceneObject> distortShield;
};

}  // namespace hb
