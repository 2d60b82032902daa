/*
 * Finds the tank model on the lounge's stand by its path and plays "Dance" on its animator, or
 * does nothing if one of them is missing.
 */
#include "lounge/tanks/lounge_tank_dance.h"

#include "core/shell/canvas_lounge.h"
#include "platform/render/animation/animator.h"

namespace hb {

void LoungeTankDance() {
    if (!CanvasLounge::Instance) return;
    const Ref<SceneObject> model = CanvasLounge::Instance->object->Find("TankPlato/TankPlatoPartyNumber0/Model");
    if (!model) return;
    if (const Ref<Animator> animator = model->GetComponentInChildren<Animator>()) animator->Play("Dance");
}

}  // namespace hb
