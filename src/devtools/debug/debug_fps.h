#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace hb {

class Text;

/// Shows the measured frame rate. The sign-in shows it for developer accounts.
class DebugFPS : public Component {
public:
    float updateInterval = 0.5F;
    Ref<Text> text;
    double lastInterval = 0;
    uint32_t frames = 0;
    float fps = 0;
    /// The first measurement includes the start-up, so it is never shown.
    bool skipFirst = false;

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace hb
