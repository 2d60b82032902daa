#pragma once

#include "platform/scene/component.h"

namespace hb {

/// Tells a portrait that the tank model it sits on can be drawn.
class IsLoaded : public Component {
public:
    bool andReady = false;

    void OnStart() override { andReady = true; }
};

}  // namespace hb
