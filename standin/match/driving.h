#pragma once

#include "standin/match/world.h"

// Moves tanks by the rules that clients follow for the same orders, and corrects the clients now and then.
namespace hb::standin {

void Drive(World& world, Tank& tank, Vec3 destination);
void Turn(World& world, Tank& tank, float yaw);
void Stop(World& world, Tank& tank);
/// Puts the tank on the nearest place to `point` where it may stand.
void Teleport(World& world, Tank& tank, Vec3 point);
void StepDriving(World& world, Tank& tank);
/// Tells clients exactly where the tank is, and where it is going.
void SendCorrection(World& world, Tank& tank);

}  // namespace hb::standin
