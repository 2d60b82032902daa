/*
 * Keeps the time of one run through a clip and borrows a device channel while it can be heard.
 * `Advance` settles the time first and then has `Sound` take, adjust or give up the channel.
 */
#include "platform/audio/playback.h"

#include "platform/audio/audio.h"
#include "platform/audio/audio_device.h"

namespace hb {

bool Playback::Advance(float seconds, const Settings& settings) {
    AudioDevice* device = Audio::Device();
    if (device && channel) {
        // The device's position wins over our own sum; none means that the clip has ended.
        time = device->Position(*channel).value_or(clip->Length());
    } else {
        time += seconds * settings.pitch;
    }
    if (time >= clip->Length()) {
        Stop();
        if (!settings.loop) return false;
        // At 10.25 in a clip of 10 seconds it goes on from 0.25.
        time = Repeat(time, clip->Length());
    }
    Sound(settings);
    return true;
}

void Playback::Sound(const Settings& settings) {
    AudioDevice* device = Audio::Device();
    const float gain = settings.gain * volume;
    // What cannot be heard leaves its channel to others.
    if (!device || gain <= 0 || settings.pitch <= 0) {
        Stop();
        return;
    }
    const bool starting = !channel;
    if (starting && device->Prepare(clip)) channel = device->Acquire(clip);
    if (!channel) return;
    device->Adjust(*channel, gain, settings.pitch, settings.loop);
    // A channel gained late joins in at the current time.
    if (starting) device->Start(*channel, time);
}

void Playback::Stop() {
    if (channel && Audio::Device()) Audio::Device()->Release(*channel);
    channel.reset();
}

}  // namespace hb
