#pragma once

#include "platform/audio/audio_source.h"
#include "platform/tween/tween.h"

namespace hb {

/// Plays a list of pieces round and round on two sources, fading each into the next.
class MusicManager : public Component {
public:
    Ref<AudioSource> audioSourceOdd;
    Ref<AudioSource> audioSourceEven;
    /// At least two.
    std::vector<AudioClipPtr> audioClips;
    /// For each clip, the seconds at its end in which it fades into the next.
    std::vector<float> crossFadeOutTime;

    void Describe(Bindings& bind) override;
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    Ref<AudioSource> Playing() const { return oddIsPlaying ? audioSourceOdd : audioSourceEven; }
    Ref<AudioSource> Waiting() const { return oddIsPlaying ? audioSourceEven : audioSourceOdd; }
    Tween Fade(Ref<AudioSource> source, float from, float to) const;
    void FinishCrossFade();
    void CueNext();

    bool oddIsPlaying = true;
    bool crossFading = false;
    size_t indexPlaying = 0;
    size_t indexPlayingFuture = 1;
    /// The time in the playing clip at which the fade starts.
    float totalLenght = 0;
    TweenId tween1 = 0;
    TweenId tween2 = 0;
};

/// Music that goes on from where it, or any other of its kind, was last switched off.
class MusicResume : public Component {
public:
    static inline float time = 0;

    Ref<AudioSource> audio;

    void Describe(Bindings& bind) override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool initialized = false;
};

}  // namespace hb
