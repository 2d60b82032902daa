#pragma once

#include "platform/scene/component.h"

namespace hb {

class Ability;

// TODO(feature): only what the match calls; the bodies are still to be written.
/// The button of one ability of the local tank.
class ButtonAbility : public Component {
public:
    /// The button that waits for a tap on the ground, if any.
    static inline Ref<ButtonAbility> activeButton;

    uint16_t id = 0;
    Ref<Ability> ability;

    static void ClearActiveButton() { activeButton = nullptr; }
    void ClickedOnGround(Vec3 /*point*/) {}
};

}  // namespace hb
