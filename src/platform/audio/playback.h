#pragma once

#include <optional>

#include "platform/audio/audio_clip.h"

namespace hb {

/// One run through a clip. It keeps time by itself, and is heard whenever there are a device, samples and a free
/// channel for it. It must be stopped before it is dropped.
class Playback {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
    };

    Playback(AudioClipPtr clip, float startTime, float volume)
        : clip(std::move(clip)), time(startTime), volume(volume) {}

    /// Moves on by so many real seconds, with these settings. False once the clip has ended.
    bool Advance(float seconds, const Settings& settings);
    void Stop();
    float Time() const { return time; }

private:
    void Sound(const Settings& settings);

    AudioClipPtr clip;
    float time;
    float volume;
    std::optional<unsigned> channel;
};

}  // namespace hb
