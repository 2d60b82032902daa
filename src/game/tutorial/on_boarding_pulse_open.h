#pragma once

#include "platform/scene/component.h"

namespace hb {

/// Makes a tutorial panel pop when it is shown, and a second element a moment later.
class OnBoardingPulseOpen : public Component {
public:
    /// Optional.
    Ref<SceneObject> gameObjectDelayAppear;
    float delayAppear = 0.42f;

    void Describe(Bindings& bind) override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool init = false;
};

}  // namespace hb
