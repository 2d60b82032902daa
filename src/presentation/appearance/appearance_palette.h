#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what the match calls; the bodies are still to be written.
/// Paints a tank's model with a palette.
class AppearancePalette : public Component {
public:
    MaterialPtr material;
};

}  // namespace hb
