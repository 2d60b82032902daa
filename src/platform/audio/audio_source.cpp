/*
 * Turns a component's settings into playbacks and moves them on once a frame. `AdvanceAll` goes
 * through the enabled sources, and each works out its settings afresh, so a change of volume,
 * pitch or distance is heard in the next frame.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"
#include "platform/scene/bindings.h"

namespace hb {
namespace {

/// Within this share of its range a source is at full volume.
constexpr float kFullVolumeShare = 0.35f;
// A pitch of 6 is played as 4, and one below 0 as 0.
constexpr float kHighestPitch = 4;

}  // namespace

void AudioSource::Play() {
    // The time set while stopped serves for one start only.
    if (IsActiveAndEnabled()) StartAt(std::exchange(nextStartTime, 0));
}

void AudioSource::StartAt(float seconds) {
    if (playing) playing->Stop();
    playing.reset();
    restingTime = 0;
    // Advancing by 0 gives it a channel now rather than in the next frame.
    if (clip) playing.emplace(clip, seconds, 1.0f).Advance(0, CurrentSettings(loop));
}

void AudioSource::Stop() {
    if (playing) playing->Stop();
    playing.reset();
    for (Playback& oneShot : oneShots) oneShot.Stop();
    oneShots.clear();
    restingTime = nextStartTime = 0;
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (oneShot && IsActiveAndEnabled())
        oneShots.emplace_back(oneShot, 0.0f, Clamp01(volumeScale)).Advance(0, CurrentSettings(false));
}

void AudioSource::SetTime(float seconds) {
    // `clamp` would let NaN through.
    if (!std::isfinite(seconds)) return;
    seconds = std::clamp(seconds, 0.0f, ClipLength());
    if (playing) {
        StartAt(seconds);
    } else {
        restingTime = nextStartTime = seconds;
    }
}

void AudioSource::AdvanceAll() {
    const float seconds = FrameLoop::IsPaused() ? 0 : hb::Time::UnscaledDelta();
    // Advancing must not enable or disable a source, which would change this list under the loop.
    for (const Ref<AudioSource>& source : enabledSources) source->Advance(seconds);
}

void AudioSource::Describe(Bindings& bind) {
    HB_FIELDS(bind, clip, volume, pitch, loop, playOnEnable, range, mixerParameter);
    HB_ACTIONS(bind, Play, Stop);
}

void AudioSource::OnEnable() {
    enabledSources.emplace_back(this);
    if (playOnEnable && !playing) Play();
}

void AudioSource::OnDisable() {
    std::erase_if(enabledSources, [this](const Ref<AudioSource>& source) { return source == this; });
    // Read before `Stop`, which sets it to 0. `nextStartTime` stays 0, so the next `Play` begins
    // at the start.
    const float reached = Time();
    Stop();
    restingTime = reached;
}

Playback::Settings AudioSource::CurrentSettings(bool looping) const {
    float gain = FrameLoop::IsPaused() ? 0 : Clamp01(volume) * Audio::ListenerVolume();
    // Decibels to a factor: -20 gives 0.1, and 0 leaves the gain alone.
    gain *= std::pow(10.0f, Audio::MixerParameter(mixerParameter) / 20);
    if (range > 0 && AudioListener::Instance) {
        const float distance = Length(Flat(object->Position() - AudioListener::Instance->object->Position()));
        // With a range of 10 the gain is full at 3.5, half at 6.75 and nothing at 10.
        gain *= InverseLerp(range, range * kFullVolumeShare, distance);
    }
    return {gain, Clamp01(pitch / kHighestPitch) * kHighestPitch, looping};
}

void AudioSource::Advance(float seconds) {
    if (playing && !playing->Advance(seconds, CurrentSettings(loop))) playing.reset();
    std::erase_if(oneShots, [&](Playback& oneShot) { return !oneShot.Advance(seconds, CurrentSettings(false)); });
}

}  // namespace hb
