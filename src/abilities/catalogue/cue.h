#pragma once

#include "platform/scene/scene_object.h"

namespace hb {

/// Plays the sound on the object, when it has one: what tells the players around that an ability was used.
void PlayCue(const SceneObject* object);

}  // namespace hb
