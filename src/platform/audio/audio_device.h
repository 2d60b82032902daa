#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace hb {

/// The sound card, through OpenAL. Only this folder and its tests use it.
class AudioDevice {
public:
    /// One clip being played.
    using Channel = unsigned;
    enum class Output {
        Speakers,
        Memory,  ///< Plays only as far as `Mix` is asked to.
    };

    /// Null when the machine has no such output.
    static std::unique_ptr<AudioDevice> Open(Output output);
    ~AudioDevice();

    /// Starts synthesising a clip, unless that was done before, and tells whether it can be played yet.
    bool Prepare(const AudioClipPtr& clip);
    /// Holds a channel, not yet sounding, for a prepared clip. There is none when all are busy.
    std::optional<Channel> Acquire(const AudioClipPtr& clip);
    void Adjust(Channel channel, float gain, float pitch, bool loop);
    void Start(Channel channel, float seconds);
    /// The position in the clip, or nothing once it has ended.
    std::optional<float> Position(Channel channel) const;
    void Release(Channel channel);

    /// The next stereo samples of a memory output.
    void Mix(std::span<std::int16_t> samples);

private:
    struct Handles;
    struct Buffer {
        std::future<std::vector<std::int16_t>> pending;
        unsigned name = 0;
    };

    explicit AudioDevice(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> handles;
    std::map<AudioClipPtr, Buffer> buffers;
    std::vector<Channel> channels;
    std::vector<Channel> freeChannels;
};

}  // namespace hb
