#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what the match calls; the bodies are still to be written.
/// The ring that shows how far an armed ability reaches.
class TargetLocation : public Component {
public:
    static void RangeSet(float /*value*/) {}
    static void On() {}
    static void Off() {}
};

}  // namespace hb
