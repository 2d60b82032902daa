/*
 * Moves the tank along a smoothed path from where it stood at set-up, timed by the clock, with
 * phasing held on until teardown.
 */
#include "abilities/buffs/buff_gunn_sling.h"

#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"

namespace hb {

void BuffGunnSling::SetUp() {
    if (!tank) {
        Log::Error("Tank null in BuffGunnSling.Start()");
        return;
    }
    phasingRef = tank->Phasing.Add(true);
    sourceLocation = object->Position();
    startTime = Time::Now();
}

void BuffGunnSling::OnTick() {
    if (!tank) return;
    const bool instant = Duration <= 0;
    // The method goes on after this, so a zero duration still puts the tank at progress 1.
    if (instant || Extensions::IsStuck(tank)) Destroy();
    const float progress = instant ? 1 : (Time::Now() - startTime) / Duration;
    object->SetPosition(Extensions::SmoothStep(sourceLocation, TargetLocation, progress));
}

void BuffGunnSling::TearDown() {
    if (!phasingRef) Log::Error("phasingRef null in BuffGunnSling.OnDestroy()");
    phasingRef.Remove();
}

}  // namespace hb
