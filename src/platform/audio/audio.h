#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace hb {

class AudioDevice;

/// The settings that all sound goes through. Without a device the game is silent, but every source still keeps time.
class Audio {
public:
    /// Starts playing on the machine's speakers, if it has any.
    static void OpenSpeakers();
    /// Plays into memory rather than to speakers, mixed as the frames go by, as a device would play it. For measuring
    /// the client as a player runs it where the machine has no speakers.
    static void OpenLoopback();
    /// Replaces the device; null closes it. No source may be playing.
    static void SetDevice(std::unique_ptr<AudioDevice> value);
    static AudioDevice* Device();

    /// The master volume, from 0 to 1.
    static float ListenerVolume() { return listenerVolume; }
    static void SetListenerVolume(float value) { listenerVolume = Clamp01(value); }

    /// Sets the level, in decibels, of the sources whose `mixerParameter` has this name. Each starts at 0.
    static void SetMixerParameter(const std::string& name, float decibels);
    static float MixerParameter(const std::string& name);

    /// Once a frame: a loopback device plays the frame's real time, and the device takes what has been synthesised.
    static void Update();

private:
    static inline float listenerVolume = 1;
    static inline std::map<std::string, float> mixer;
};

/// Marks the object from which sources with a `range` are heard. The last one enabled counts.
class AudioListener : public Component {
public:
    static inline Ref<AudioListener> Instance;

    void OnEnable() override { Instance = this; }
    void OnDisable() override {
        if (Instance == this) Instance = nullptr;
    }
};

/// Registers the components and joins the frame; it opens no device. Calling it again does nothing.
void InstallAudio();

}  // namespace hb
