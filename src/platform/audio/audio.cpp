/*
 * Owns the one sound device, replaces it on request and drives it once per update. A loopback
 * device is also mixed here, by as many samples as the frame's unscaled time covers, and the sound
 * is thrown away. Without a device, updates do nothing.
 */
#include "platform/audio/audio.h"

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/synthesiser.h"
#include "platform/io/log.h"
#include "platform/scene/component_registry.h"

namespace hb {
namespace {

std::unique_ptr<AudioDevice> device;
/// Whether the device is a loopback that the frames mix, and the share of a sample that the last frame left over.
bool mixedByFrames = false;
double leftoverSamples = 0;
std::vector<std::int16_t> discarded;

}  // namespace

void Audio::OpenSpeakers() {
    // Lets go of the old device before the new one is opened; the next line alone would open the
    // new one first.
    SetDevice(nullptr);
    SetDevice(AudioDevice::Open(AudioDevice::Output::Speakers));
    if (!device) Log::Info("There is no audio device; playing without sound.");
}

void Audio::OpenLoopback() {
    SetDevice(nullptr);
    SetDevice(AudioDevice::Open(AudioDevice::Output::Memory));
    // Must follow SetDevice, which clears the flag.
    mixedByFrames = device != nullptr;
    if (!device) Log::Info("There is no loopback audio device; playing without sound.");
}

void Audio::SetDevice(std::unique_ptr<AudioDevice> value) {
    device = std::move(value);
    mixedByFrames = false;
    leftoverSamples = 0;
}

void Audio::Update() {
    if (!device) return;
    if (mixedByFrames) {
        leftoverSamples += static_cast<double>(hb::Time::UnscaledDelta()) * kSampleRate;
        const auto count = static_cast<std::size_t>(leftoverSamples);
        // Carries the fraction over so that sound does not drift from frame time: 735.6 samples
        // mix 735 and leave 0.6 for the next frame.
        leftoverSamples -= static_cast<double>(count);
        discarded.resize(2 * count);
        if (count > 0) device->Mix(discarded);
    }
    device->Update();
}

AudioDevice* Audio::Device() { return device.get(); }

void Audio::SetMixerParameter(const std::string& name, float decibels) {
    // A NaN or infinite level is ignored and the earlier value stays.
    if (std::isfinite(decibels)) mixer[name] = decibels;
}

float Audio::MixerParameter(const std::string& name) {
    const auto found = mixer.find(name);
    return found == mixer.end() ? 0 : found->second;
}

void InstallAudio() {
    static bool installed = false;
    // Later calls return here, so the update functions are not subscribed twice.
    if (std::exchange(installed, true)) return;
    ComponentRegistry::Add<AudioSource, AudioListener>();
    FrameLoop::Subscribe(FramePhase::Effects, &Audio::Update);
    FrameLoop::Subscribe(FramePhase::Effects, &AudioSource::AdvanceAll);
}

}  // namespace hb
