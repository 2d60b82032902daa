#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what the match calls; the bodies are still to be written.
/// A team's coloured spawn ground.
class TeamStamp : public Component {
public:
    void Dead() {}
};

}  // namespace hb
