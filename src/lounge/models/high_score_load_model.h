#pragma once

#include "platform/scene/component.h"

namespace hb {

/// Turns the tank model below it into a trophy: still, and in the showcase palette.
class HighScoreLoadModel : public Component {
public:
    void OnStart() override;
};

}  // namespace hb
