#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/playback.h"
#include "platform/scene/component.h"

namespace hb {

/// Plays its clip, and any number of one-shots on top of it, in real time. It plays only while it is active and
/// enabled, and holds still while the application is paused.
class AudioSource : public Component {
public:
    /// A change counts from the next `Play`.
    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// The distance along the ground from the `AudioListener` at which it has faded out; 0 is heard everywhere alike.
    float range = 0;
    /// The mixer parameter that sets its level, if any.
    std::string mixerParameter;

    /// Plays the clip from its start, or from where `SetTime` put it while it was stopped.
    void Play();
    /// Ends the clip and the one-shots.
    void Stop();
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
    bool IsPlaying() const { return playing || !oneShots.empty(); }

    /// Seconds into the clip. A source that was stopped by being disabled still tells how far it had come.
    float Time() const { return playing ? playing->Time() : restingTime; }
    void SetTime(float seconds);
    float ClipLength() const { return clip ? clip->Length() : 0; }

    /// Moves every enabled source by one frame.
    static void AdvanceAll();

    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<Ref<AudioSource>> enabledSources;

    Playback::Settings CurrentSettings(bool looping) const;
    void StartAt(float seconds);
    void Advance(float seconds);

    std::optional<Playback> playing;
    std::vector<Playback> oneShots;
    float restingTime = 0;
    float nextStartTime = 0;
};

}  // namespace hb
