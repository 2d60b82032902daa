#pragma once

#include "platform/scene/component.h"

namespace hb {

class Interactable;

// TODO(feature): only what the match calls; the bodies are still to be written.
/// One of a base's attack beams.
class BaseBeam : public Component {
public:
    Ref<Interactable> target;
};

}  // namespace hb
