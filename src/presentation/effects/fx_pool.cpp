/*
 * Plays pooled effects through static calls that go to the current instance. A request for an
 * effect takes the first inactive object of its pool, places it, activates it and starts its
 * particles. Being active is the one mark of a busy slot, so an effect that is hidden again is
 * free for reuse. The pools are filled at start; until then they hold nothing and requests are
 * dropped.
 */
#include "presentation/effects/fx_pool.h"

#include "platform/render/effects/particle_system.h"
#include "platform/scene/bindings.h"
#include "presentation/effects/effect_lifetime.h"

namespace hb {
namespace {

constexpr float kGhostHeight = 3.3F;
constexpr float kBaseHeight = 9;
constexpr float kTankHeight = 7;
constexpr float kUsualHeight = 6;

}  // namespace

// A pool left out of this list would be neither bound nor filled, so its requests would be
// dropped.
std::vector<FxPool::Pool*> FxPool::Pools() {
    return {&agentGhost, &explosionBig, &explosionSmall, &explosionTank, &explosion,
            &debris,     &homing,       &smokeBlack,     &defeated};
}

void FxPool::Describe(Bindings& bind) {
    for (Pool* pool : Pools()) bind.Field(pool->name, pool->effect);
    HB_FIELDS(bind, distortShield);
}

void FxPool::OnStart() {
    // New effects are made inactive, which marks them as idle.
    for (Pool* pool : Pools()) {
        while (pool->slots.size() < pool->size) pool->slots.push_back(pool->effect.InstantiateInactive(object));
    }
    ShowDistortShield(false);
}

// The pool is named by a pointer to member, so that callers can pick one before it is known
// whether an instance exists.
Ref<SceneObject> FxPool::FirstIdle(Pool FxPool::* pool) {
    if (!Instance) return {};
    for (const Ref<SceneObject>& effect : ((*Instance).*pool).slots) {
        if (!effect->IsActive()) return effect;
    }
    return {};
}

void FxPool::Show(SceneObject& effect, Vec3 position) {
    // Placed first, so that nothing that acts on activation finds the effect at its last target.
    effect.SetPosition(position);
    effect.SetActive(true);
    effect.GetComponent<ParticleSystem>()->Play();
}

void FxPool::Play(Pool FxPool::* pool, const SceneObject* target, float height) {
    if (const Ref<SceneObject> effect = FirstIdle(pool)) Show(*effect, WithY(target->Position(), height));
}

void FxPool::AgentGhost(const SceneObject* target) { Play(&FxPool::agentGhost, target, kGhostHeight); }
void FxPool::ExplosionBig(const SceneObject* target) { Play(&FxPool::explosionBig, target, kBaseHeight); }
void FxPool::ExplosionTank(const SceneObject* target) { Play(&FxPool::explosionTank, target, kTankHeight); }
void FxPool::ExplosionSmall(const SceneObject* target, float offset) { Play(&FxPool::explosionSmall, target, offset); }
void FxPool::Explosion(const SceneObject* target) { Play(&FxPool::explosion, target, kUsualHeight); }
void FxPool::Homing(const SceneObject* target) { Play(&FxPool::homing, target, kUsualHeight); }
void FxPool::Defeated(const SceneObject* target) { Play(&FxPool::defeated, target, kUsualHeight); }

void FxPool::Debris(const SceneObject* target) {
    const Ref<SceneObject> effect = FirstIdle(&FxPool::debris);
    if (!effect) return;
    effect->SetRotation(target->Rotation());
    Show(*effect, target->Position());
}

void FxPool::SmokeBlack(const SceneObject* target, float offsetY, float disableDelay) {
    const Ref<SceneObject> effect = FirstIdle(&FxPool::smokeBlack);
    if (!effect) return;
    // DisableDelay starts its timer from this value once the object is shown, so it must be set
    // before Show.
    effect->GetComponent<DisableDelay>()->delay = disableDelay;
    Show(*effect, WithY(target->Position(), offsetY));
}

void FxPool::SetInActive() {
    if (!Instance) return;
    // This also frees the slots and cancels the timers that SmokeBlack set up.
    for (const Ref<SceneObject>& smoke : Instance->smokeBlack.slots) smoke->SetActive(false);
}

void FxPool::ShowDistortShield(bool shown) {
    if (Instance && Instance->distortShield) Instance->distortShield->SetActive(shown);
}

}  // namespace hb
