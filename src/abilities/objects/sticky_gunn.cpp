/*
 * Catches living tanks that touch a trigger by giving each a buff, and holds them until Reset
 * destroys the buffs. Enable sizes and opens the trap, so Radius, MaxDistance and Instigator must
 * be set before it. Leaving the trigger frees nobody.
 */
#include "abilities/objects/sticky_gunn.h"

#include <algorithm>

#include "abilities/buffs/buff_sticky_gunn.h"
#include "game/interactable/interactable_state.h"
#include "game/layer_set.h"
#include "game/tank/interactable_tank.h"
#include "platform/physics/collider.h"
#include "platform/scene/bindings.h"

namespace hb {
namespace {

/// Just above the ground, so that the blob does not flicker into it.
constexpr float kBlobHeight = 0.42f;

}  // namespace

void StickyGunn::Describe(Bindings& bind) { HB_FIELDS(bind, prefab, prefabBase, myCollider); }

void StickyGunn::Enable() {
    Reset();
    const float ownRadius = myCollider ? myCollider->Radius() : 1;
    // A collider radius of 2 and a Radius of 6 give a scale of 3. A collider radius of zero keeps
    // the old scale rather than dividing by it.
    if (ownRadius > 0) object->SetLocalScale(Vec3(Radius / ownRadius));
    if (Instigator) object->SetLayer(LayerSet::Damage(Instigator->team));
    object->SetActive(true);
}

void StickyGunn::Disable() {
    Reset();
    object->SetActive(false);
}

void StickyGunn::Reset() {
    for (const auto& [tank, buff] : std::exchange(buffs, {})) {
        if (buff) buff->Destroy();
    }
    for (const Ref<SceneObject>& blob : std::exchange(stickyGumBases, {})) {
        if (blob) blob->Destroy();
    }
}

void StickyGunn::OnTriggerEnter(Collider& other) {
    const Ref<InteractableTank> tank = other.object->GetComponent<InteractableTank>();
    if (!Extensions::IsAlive(tank)) return;
    // One buff per tank, however often it enters.
    if (std::ranges::any_of(buffs, [&](const auto& caught) { return caught.first == tank; })) return;

    const Ref<BuffStickyGunn> buff = tank->object->AddComponent<BuffStickyGunn>();
    buff->StickyEffectPrefab = prefab;
    buff->MaxDistance = MaxDistance;
    // Kept even when there is no prefabBase, so the indexes of buffs and stickyGumBases need not
    // match.
    buffs.emplace_back(tank, buff);
    if (prefabBase) {
        const Vec3 at = tank->object->Position();
        const Ref<SceneObject> blob =
            prefabBase.Instantiate({at.x, kBlobHeight, at.z}, tank->object->Rotation(), object);
        blob->SetActive(true);
        stickyGumBases.push_back(blob);
    }
}

}  // namespace hb
