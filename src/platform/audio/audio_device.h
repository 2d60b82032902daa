#pragma once

#include <cstdint>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synthesis_queue.h"
#include "platform/audio/synthesiser.h"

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
    /// Hands what the synthesiser has finished to the sound card, and keeps the streams of long clips filled. Once a
    /// frame.
    void Update();
    /// Holds a channel, not yet sounding, for a prepared clip. There is none when all are busy.
    std::optional<Channel> Acquire(const AudioClipPtr& clip);
    void Adjust(Channel channel, float gain, float pitch, bool loop);
    void Start(Channel channel, float seconds);
    /// The position in the clip, or nothing once it has ended.
    std::optional<float> Position(Channel channel) const;
    void Release(Channel channel);

    /// The next stereo samples of a memory output.
    void Mix(std::span<std::int16_t> samples);

    /// Clips longer than this, the music, are synthesised as they play, a little ahead, rather than held whole.
    static constexpr float kLongestWholeClip = 10;

private:
    struct Handles;
    struct Stream;
    struct Buffer {
        std::future<std::vector<std::int16_t>> pending;
        unsigned name = 0;
        /// For a long clip: the first pass through it, and then what every play of it starts from.
        std::future<std::shared_ptr<const SynthesisStream>> pendingStream;
        std::shared_ptr<const SynthesisStream> stream;
    };
    /// A piece of a stream on its channel's queue.
    struct Queued {
        unsigned name = 0;
        std::size_t start = 0;
        std::size_t frames = 0;
    };
    /// A channel that plays a long clip.
    struct Streaming {
        std::shared_ptr<Stream> stream;
        std::deque<Queued> queued;
        /// Pieces asked of the synthesiser and not yet queued.
        int asked = 0;
        bool started = false;
        bool ended = false;
        /// Where the clip was when the queue last ran dry, or where it is to start.
        float restingSeconds = 0;
    };

    explicit AudioDevice(std::unique_ptr<Handles> handles);

    void Upload(const AudioClipPtr& clip, Buffer& buffer);
    void Refill(Channel channel, Streaming& streaming);
    void Ask(Streaming& streaming);

    std::unique_ptr<Handles> handles;
    std::map<AudioClipPtr, Buffer> buffers;
    std::vector<Channel> channels;
    std::vector<Channel> freeChannels;
    std::map<Channel, Streaming> streams;
    std::vector<unsigned> spareStreamBuffers;
    /// Last, so that it stops before what its work refers to goes.
    std::unique_ptr<SynthesisQueue> queue;
};

}  // namespace hb
