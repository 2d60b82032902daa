#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what its first callers need; the empty bodies are still to be written.
/// Plays the interface sounds.
class Audio2D : public Component {
public:
    static inline Ref<Audio2D> Instance;

    void PlayOneShot(int /*index*/) {}
};

}  // namespace hb
