#pragma once

#include "platform/scene/component.h"

namespace hb {

/// A tap-here marker, which goes when it is tapped and praises the first taps.
class OnBoardingTabHere : public Component {
public:
    /// The praises left in this run of the application.
    static inline std::uint8_t tapCount = 2;

    std::vector<Ref<SceneObject>> tapParents;

    void Tap();

    void Describe(Bindings& bind) override;
};

}  // namespace hb
