#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what the match calls; the bodies are still to be written.
/// The bar of ability buttons.
class ButtonAbilityBar : public Component {
public:
    static inline Ref<ButtonAbilityBar> Instance;

    static void SetAlpha(float /*value*/) {}
};

}  // namespace hb
