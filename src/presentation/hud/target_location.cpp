/*
 * Shows, hides and scales one shared ring, twice the given range across; calls made before
 * OnCreate finds it do nothing.
 */
#include "presentation/hud/target_location.h"

namespace hb {

void TargetLocation::OnCreate() {
    visual = object->Find("Visual");
    Off();
}

void TargetLocation::RangeSet(float value) {
    if (visual) visual->SetLocalScale({2 * value, 2 * value, 0});
}

void TargetLocation::On() {
    if (visual) visual->SetActive(true);
}

void TargetLocation::Off() {
    if (visual) visual->SetActive(false);
}

}  // namespace hb
