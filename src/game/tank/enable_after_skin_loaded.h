#pragma once

#include "platform/scene/component.h"

namespace hb {

/// A component on a tank's model holder that needs the skin's meshes. Its template leaves it disabled; the tank enables
/// it once the skin is built, so that it starts with the meshes in place.
class EnableAfterSkinLoaded : public Component {};

}  // namespace hb
