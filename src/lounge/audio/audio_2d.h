#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace hb {

class AudioSource;

/// Plays the interface sounds, by their number in content/App/Sounds.
class Audio2D : public Component {
public:
    static constexpr int kBack = 0;
    static constexpr int kPick = 4;
    static constexpr int kConfirm = 5;
    static constexpr int kCountdown = 7;
    static constexpr int kMove = 8;
    static constexpr int kExperience = 11;
    static constexpr int kRespawnTick = 12;

    static inline Ref<Audio2D> Instance;
    static inline float masterVolume = 0.75F;

    std::vector<AudioClipPtr> audioClip;

    /// Plays on top of whatever is playing. Does nothing while there is no player.
    static void PlayOneShot(int index);

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<AudioSource> audioSource;
};

}  // namespace hb
