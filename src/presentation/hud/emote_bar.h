#pragma once

#include "platform/scene/component.h"

namespace hb {

class TankEmote;

// TODO(feature): only what the match calls; the bodies are still to be written.
/// The emote buttons.
class EmoteBar : public Component {
public:
    static inline Ref<EmoteBar> Instance;

    static void Setup(TankEmote* /*tankEmote*/) {}
    static void SetAlpha(float /*value*/) {}
};

}  // namespace hb
