#pragma once

#include <vector>

#include "platform/scene/template.h"

namespace hb {

class InteractableTank;
class Missile;

/// Readies missiles that the template holds: they hit the tank's enemies and fly from where they are, not with it.
void PrepareMissiles(const std::vector<Ref<Missile>>& missiles, const InteractableTank& tank);
/// Makes so many inactive copies of a template under the pool's holder, on the tank's damage layer.
template <class T>
std::vector<Ref<T>> MakeProjectiles(const Template& prefab, int count, const InteractableTank& tank);
/// Fires the first idle missile at a target, from above a point; false when all are in flight.
bool LaunchFirstIdle(const std::vector<Ref<Missile>>& missiles, Vec3 from, SceneObject* target);

}  // namespace hb
