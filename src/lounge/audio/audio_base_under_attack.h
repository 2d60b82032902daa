#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/bindings.h"

namespace hb {

/// The alert for an attack on the player's base.
class AudioBaseUnderAttack : public Component {
public:
    static inline Ref<AudioBaseUnderAttack> Instance;

    Ref<AudioSource> audioSource;

    static void Play() {
        if (Instance) Instance->audioSource->Play();
    }

    void Describe(Bindings& bind) override { HB_FIELDS(bind, audioSource); }
    void OnCreate() override { Instance = this; }
};

}  // namespace hb
