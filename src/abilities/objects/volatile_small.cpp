#include "abilities/objects/volatile_small.h"

#include <cmath>

#include "game/interactable/interactable.h"
#include "presentation/effects/fx_pool.h"

namespace hb {
namespace {

constexpr float kBlastHeight = 5;
constexpr float kHitDistance = 1;

}  // namespace

void VolatileSmall::Fire(const Ref<Interactable>& target, float sp, const Ref<InteractableTank>& /*instig*/) {
    targetInteractable = target;
    speed = sp;
    velocity = target ? Normalized(target->object->Position() - object->Position()) * speed : Vec3();
    object->SetActive(true);
    // Hiding the shell withdraws this, so an early detonation cannot end its next flight.
    Invoke("Detonate", LifeTime, [this] { Detonate(); });
}

void VolatileSmall::OnUpdate() {
    // A target that is gone leaves the shell flying straight on until its time is up.
    if (targetInteractable) {
        const Vec3 toward = Normalized(targetInteractable->object->Position() - object->Position()) * speed;
        velocity = Lerp(velocity, toward, std::exp(-HomeFactor * Time::Delta()));
    }
    object->SetPosition(object->Position() + velocity * Time::Delta());
    if (targetInteractable && Distance(object->Position(), targetInteractable->object->Position()) < kHitDistance) {
        Detonate();
    }
}

void VolatileSmall::Detonate() {
    if (!object->IsActive()) return;
    FxPool::ExplosionSmall(object, kBlastHeight);
    object->SetActive(false);
}

}  // namespace hb
