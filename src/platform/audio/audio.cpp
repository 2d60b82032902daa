#include "platform/audio/audio.h"

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/io/log.h"
#include "platform/scene/component_registry.h"

namespace hb {
namespace {

std::unique_ptr<AudioDevice> device;

}  // namespace

void Audio::OpenSpeakers() {
    SetDevice(nullptr);
    SetDevice(AudioDevice::Open(AudioDevice::Output::Speakers));
    if (!device) Log::Info("There is no audio device; playing without sound.");
}

void Audio::SetDevice(std::unique_ptr<AudioDevice> value) { device = std::move(value); }

AudioDevice* Audio::Device() { return device.get(); }

void Audio::SetMixerParameter(const std::string& name, float decibels) {
    if (std::isfinite(decibels)) mixer[name] = decibels;
}

float Audio::MixerParameter(const std::string& name) {
    const auto found = mixer.find(name);
    return found == mixer.end() ? 0 : found->second;
}

void InstallAudio() {
    static bool installed = false;
    if (std::exchange(installed, true)) return;
    ComponentRegistry::Add<AudioSource, AudioListener>();
    FrameLoop::Subscribe(FramePhase::Effects, &AudioSource::AdvanceAll);
}

}  // namespace hb
