/*
 * Keeps a single trap that is moved and enabled for each activation, then disabled by Off for the
 * next one. The range marker is tinted only where the tank is on the local team.
 */
#include "abilities/catalogue/ability_sticky_gunn.h"

#include "abilities/catalogue/placing.h"
#include "abilities/framework/object_pool.h"
#include "abilities/objects/sticky_gunn.h"
#include "game/layer_set.h"
#include "game/tank/interactable_tank.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilityStickyGunn::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, stickyGunn, UI);
}

void AbilityStickyGunn::OnLoad() {
    if (OnLocalTeam(*tank)) TintAsOwnSide(UI);
    if (!stickyGunn) return;
    stickyGunn->object->SetLayer(LayerSet::Damage(tank->team));
    // Away from the tank, the trap does not follow it.
    stickyGunn->object->SetParent(ObjectPool::transform);
    stickyGunn->Disable();
}

void AbilityStickyGunn::OnLocation(Vec3 location) {
    if (!stickyGunn) return;
    // On the ground itself: the gum lies flat.
    stickyGunn->object->SetPosition(WithY(location, 0));
    // The trap gets its owner and its current stats before Enable, so that it never starts with
    // those of an earlier activation.
    stickyGunn->Instigator = tank;
    stickyGunn->Radius = stats.radius;
    stickyGunn->MaxDistance = stats.distance;
    stickyGunn->Enable();
}

void AbilityStickyGunn::Off() {
    if (stickyGunn) stickyGunn->Disable();
}

void AbilityStickyGunn::TearDown() {
    if (stickyGunn) stickyGunn->object->Destroy();
}

}  // namespace hb
