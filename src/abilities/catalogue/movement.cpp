/*
 * Small helpers for abilities that move their tank, each working directly on the tank passed in.
 */
#include "abilities/catalogue/movement.h"

#include <algorithm>

#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "presentation/appearance/appearance.h"

namespace hb {

void DropPath(const InteractableTank& tank) {
    if (tank.agent && tank.agent->HasPath()) tank.agent->ResetPath();
}

void SpeedTrails(const InteractableTank& tank, bool on) {
    if (tank.appearance) tank.appearance->SpeedTails(on);
}

// At rate 5 and a frame of 0.02 s the share is 0.1, so 10 units shrink to 9. The cap at 1 stops a
// long frame from overshooting. A stuck tank counts as arrived, which lets the caller end the
// trip.
bool TravelToward(InteractableTank& tank, Vec3 point, float rate) {
    if (Extensions::IsStuck(&tank)) return true;
    const Vec3 at = Lerp(tank.object->Position(), point, std::min(1.0f, rate * Time::Delta()));
    tank.object->SetPosition(at);
    return Length(Flat(point - at)) < 1;
}

}  // namespace hb
