#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what the match calls; the bodies are still to be written.
/// The alert for an attack on the player's base.
class AudioBaseUnderAttack : public Component {
public:
    static inline Ref<AudioBaseUnderAttack> Instance;

    static void Play() {}
};

}  // namespace hb
