#pragma once

#include "platform/scene/scene_object.h"

namespace hb {

class InteractableTank;

/// Where an ability aimed at the ground puts its object: on the ground under the point, raised a little.
Vec3 PlacedPoint(Vec3 location);
/// Whether the tank plays on the local player's side.
bool OnLocalTeam(const InteractableTank& tank);
/// Scales an area's visual so that it is as wide as the area.
void ScaleToDiameter(SceneObject* visual, float radius);
/// Colours a range marker's particles as those of the local player's side.
void TintAsOwnSide(SceneObject* marker);
/// Sets the emitting radius of a marker's particles.
void SetParticleRadius(SceneObject* marker, float radius);
/// Shows an effect from its start, also when it is still on show: what acts when it is shown acts again.
void Replay(SceneObject* effect);
/// The frames of the tank's speed animation over 30 frames a second, in whole seconds, per second of the ability.
float SpeedAnimationRate(std::uint16_t frames, float duration);

}  // namespace hb
