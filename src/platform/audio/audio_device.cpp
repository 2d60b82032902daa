#include "platform/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <chrono>

#include "platform/audio/synthesiser.h"

namespace hb {
namespace {

constexpr int kChannelCount = 48;

}  // namespace

struct AudioDevice::Handles {
    ~Handles() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::Open(Output output) {
    constexpr std::array<ALCint, 7> kMemoryFormat{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                  ALC_SHORT_SOFT,           ALC_FREQUENCY,   kSampleRate};
    const bool toMemory = output == Output::Memory;
    auto handles = std::make_unique<Handles>();
    handles->device = toMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!handles->device) return nullptr;
    handles->context = alcCreateContext(handles->device, toMemory ? kMemoryFormat.data() : nullptr);
    if (!handles->context || !alcMakeContextCurrent(handles->context)) return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles)));
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {
    for (int i = 0; i < kChannelCount; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) break;
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        channels.push_back(source);
    }
    freeChannels = channels;
}

AudioDevice::~AudioDevice() {
    alDeleteSources(static_cast<ALsizei>(channels.size()), channels.data());
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
}

bool AudioDevice::Prepare(const AudioClipPtr& clip) {
    Buffer& buffer = buffers[clip];
    if (buffer.name != 0) return true;
    if (!buffer.pending.valid())
        buffer.pending = std::async(std::launch::async, [clip] { return Synthesise(clip->Recipe()); });
    if (buffer.pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;

    const std::vector<std::int16_t> samples = buffer.pending.get();
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                 kSampleRate);
    return true;
}

std::optional<AudioDevice::Channel> AudioDevice::Acquire(const AudioClipPtr& clip) {
    if (freeChannels.empty()) return std::nullopt;
    const Channel channel = freeChannels.back();
    freeChannels.pop_back();
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(buffers.at(clip).name));
    return channel;
}

void AudioDevice::Adjust(Channel channel, float gain, float pitch, bool loop) {
    alSourcef(channel, AL_GAIN, gain);
    alSourcef(channel, AL_PITCH, pitch);
    alSourcei(channel, AL_LOOPING, loop);
}

void AudioDevice::Start(Channel channel, float seconds) {
    alSourcef(channel, AL_SEC_OFFSET, seconds);
    alSourcePlay(channel);
}

std::optional<float> AudioDevice::Position(Channel channel) const {
    ALfloat seconds = 0;
    ALint state = AL_STOPPED;
    alGetSourcef(channel, AL_SEC_OFFSET, &seconds);
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING ? std::optional(seconds) : std::nullopt;
}

void AudioDevice::Release(Channel channel) {
    alSourceStop(channel);
    alSourcei(channel, AL_BUFFER, 0);
    freeChannels.push_back(channel);
}

void AudioDevice::Mix(std::span<std::int16_t> samples) {
    alcRenderSamplesSOFT(handles->device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}  // namespace hb
