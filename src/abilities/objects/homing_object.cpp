/*
 * Runs the life that flying objects share. Spawn resets and shows the object before the subclass
 * sets itself up in OnSpawn; each update then either explodes it, for want of a living tank, or
 * leaves the movement to the subclass. Explode hides it, which makes it ready for another Spawn.
 */
#include "abilities/objects/homing_object.h"

#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "platform/render/mesh_renderer.h"
#include "presentation/effects/fx_pool.h"

namespace hb {
namespace {

constexpr std::string_view kExplode = "Explode";
constexpr float kBlastHeight = 5;

}  // namespace

void HomingObject::Spawn(const Ref<InteractableTank>& instigator) {
    // A pooled object may come back with the explosion of its last flight still pending.
    CancelInvoke(kExplode);
    SetColor(kWhite);
    object->SetActive(true);
    Instigator = instigator;
    // Comes last, so that the subclass finds the object active and its Instigator set.
    OnSpawn();
}

void HomingObject::SetColor(const Color& colour) {
    for (const Ref<MeshRenderer>& renderer : object->GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
        renderer->GetMaterial()->SetColor("_Tint", colour);
    }
}

void HomingObject::SetSize(float size) {
    const std::vector<Ref<SceneObject>> children = object->Children();
    // Scales the first child only; the object's own scale stays as it is.
    if (!children.empty()) children.front()->SetLocalScale(Vec3(size));
}

void HomingObject::ExplodeDelay(float duration) {
    Invoke(kExplode, duration, [this] { Explode(); });
}

void HomingObject::Explode() {
    // Cancelled before the activity test, so an object that is already hidden loses its pending
    // explosion too. The test then keeps a second call from showing a second blast.
    CancelInvoke(kExplode);
    if (!object->IsActive()) return;
    FxPool::ExplosionSmall(object, kBlastHeight);
    object->SetActive(false);
}

void HomingObject::OnUpdate() {
    if (!Instigator || Extensions::IsDead(Instigator)) {
        Explode();
        return;
    }
    OnMovementUpdate();
}

}  // namespace hb
