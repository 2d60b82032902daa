/*
 * Plays clips on a fixed set of OpenAL sources, with their samples made on the synthesiser's
 * thread. A short clip becomes one buffer that its plays share; a long one is planned once, and
 * each play then draws pieces from its own copy of that plan. Work goes out through the queue and
 * comes back through futures or a locked list, which `Update` collects. A caller needs true from
 * `Prepare` before `Acquire`, then calls `Adjust`, `Start` and at last `Release`.
 */
#include "platform/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <mutex>

#include "platform/audio/synthesiser.h"

namespace hb {
namespace {

constexpr int kChannelCount = 48;
/// A stream is kept this far ahead of what is heard: about a second, in pieces of a fifth.
constexpr std::size_t kPieceFrames = 8192;
constexpr std::size_t kPiecesAhead = 6;
/// The first pass through a long clip goes a second of it at a time, so that a stream that is starting waits for no
/// more than that.
constexpr std::size_t kPlanPieceFrames = kSampleRate;

template <class T>
bool IsReady(const std::future<T>& pending) {
    return pending.valid() && pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Runs `make` on the synthesiser's thread; the future has its result, or what it threw.
template <class Make>
auto Later(SynthesisQueue& queue, SynthesisQueue::Urgency urgency, Make make) {
    // A packaged_task can only be moved, so it is shared to keep the posted lambda copyable.
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Make>()>>(std::move(make));
    auto result = task->get_future();
    queue.Post(urgency, [task] { (*task)(); });
    return result;
}

/// The first pass through a long clip, under way on the synthesiser's thread.
struct Planning {
    explicit Planning(AudioClipPtr clip) : clip(std::move(clip)) {}

    AudioClipPtr clip;
    // Empty until the first step, which builds it on the synthesiser's thread, so that `Prepare`
    // does not wait for it.
    std::optional<SynthesisStream::FirstPass> pass;
    // Fulfilled once, by the last step or by the one that fails.
    std::promise<std::shared_ptr<const SynthesisStream>> done;
};

/// Queues the next piece of a first pass, which queues the one after it, ahead of other clips waiting to be planned
/// so that this one is ready as soon as it can be.
void Plan(SynthesisQueue& queue, std::shared_ptr<Planning> planning, SynthesisQueue::Place place = {}) {
    queue.Post(
        SynthesisQueue::Urgency::Plan,
        [&queue, planning] {
            try {
                if (!planning->pass) planning->pass.emplace(planning->clip->Recipe());
                if (planning->pass->Step(kPlanPieceFrames)) {
                    planning->done.set_value(std::make_shared<const SynthesisStream>(planning->pass->Finish()));
                    planning->pass.reset();
                } else {
                    // Posting again instead of looping gives other work a turn between two steps.
                    Plan(queue, planning, SynthesisQueue::Place::Front);
                }
            } catch (...) {
                // The error comes out of `get` in `Upload`, on the thread that called it.
                planning->done.set_exception(std::current_exception());
            }
        },
        place);
}

}  // namespace

/// What a channel that plays a long clip shares with the synthesiser's thread.
struct AudioDevice::Stream {
    struct Piece {
        /// None once a clip that does not loop has ended.
        std::vector<std::int16_t> samples;
        // The frame of the clip at which the piece begins. `Position` needs it, since a looping
        // stream queues the clip's end and its beginning side by side.
        std::size_t start = 0;
    };

    explicit Stream(const SynthesisStream& from) : cursor(from) {}

    /// On the synthesiser's thread only.
    void MakePiece() {
        // Pieces asked for before the channel was released still come up in the queue; they cost
        // nothing then.
        if (dropped) return;
        Piece piece;
        try {
            // A loop goes back only between pieces, so the last piece before the clip's end may be
            // short, and the next one begins at frame 0.
            if (cursor.Position() >= cursor.Frames() && loop) cursor.Seek(0);
            piece.start = cursor.Position();
            piece.samples.resize(2 * kPieceFrames);
            // `Read` counts frames and the vector counts samples, two to a frame: after a read of
            // 3616 frames, 7232 samples stay.
            piece.samples.resize(2 * cursor.Read(piece.samples));
        } catch (const std::exception&) {
            // A failure passes for the end of the clip. The piece is still handed over, because
            // `Refill` counts every one it asked for.
            piece.samples.clear();
        }
        // Locked only for the handover, so the frame never waits for a piece being synthesised.
        const std::scoped_lock lock(mutex);
        made.push_back(std::move(piece));
    }

    std::deque<Piece> TakeMade() {
        const std::scoped_lock lock(mutex);
        return std::exchange(made, {});
    }

    // Moved on the synthesiser's thread alone; `Refill` asks it for nothing but `Frames`.
    SynthesisStream cursor;
    // Both flags are set by the thread that calls the device and read on the synthesiser's, hence
    // atomic.
    std::atomic<bool> loop = false;
    std::atomic<bool> dropped = false;

private:
    std::mutex mutex;
    std::deque<Piece> made;
};

struct AudioDevice::Handles {
    // A context may not be current when it is destroyed, and must be gone before its device
    // closes. Either handle may be null, when `Open` gave up halfway.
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
    // Every clip is stereo, and the mixer need not make room for more voices than there are channels.
    constexpr std::array<ALCint, 5> kSpeakerFormat{ALC_MONO_SOURCES, 0, ALC_STEREO_SOURCES, kChannelCount, 0};
    // Stereo in 16 bits is what `Mix` is given room for.
    constexpr std::array<ALCint, 11> kMemoryFormat{ALC_FORMAT_CHANNELS_SOFT,
                                                   ALC_STEREO_SOFT,
                                                   ALC_FORMAT_TYPE_SOFT,
                                                   ALC_SHORT_SOFT,
                                                   ALC_FREQUENCY,
                                                   kSampleRate,
                                                   ALC_MONO_SOURCES,
                                                   0,
                                                   ALC_STEREO_SOURCES,
                                                   kChannelCount,
                                                   0};
    const bool toMemory = output == Output::Memory;
    auto handles = std::make_unique<Handles>();
    handles->device = toMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!handles->device) return nullptr;
    handles->context = alcCreateContext(handles->device, toMemory ? kMemoryFormat.data() : kSpeakerFormat.data());
    // On failure `handles` goes out of scope here and closes whatever was opened.
    if (!handles->context || !alcMakeContextCurrent(handles->context)) return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles)));
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles)
    : handles(std::move(handles)), queue(std::make_unique<SynthesisQueue>()) {
    for (int i = 0; i < kChannelCount; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        // A machine that grants fewer sources gets fewer channels; with none at all, `Acquire`
        // finds nothing and the game stays silent.
        if (alGetError() != AL_NO_ERROR) break;
        // Sends left and right straight to their speakers, without placing them in a virtual room.
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        channels.push_back(source);
    }
    freeChannels = channels;
}

// The order matters. The queue goes first, so that no work is left that refers to it; the channels
// let go of their buffers before these are deleted; and `handles`, the first member, closes the
// context after all of that. Deleting the name 0, of a clip never uploaded, does nothing.
AudioDevice::~AudioDevice() {
    queue.reset();
    for (const Channel channel : channels) Release(channel);
    alDeleteSources(static_cast<ALsizei>(channels.size()), channels.data());
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
    alDeleteBuffers(static_cast<ALsizei>(spareStreamBuffers.size()), spareStreamBuffers.data());
}

bool AudioDevice::Prepare(const AudioClipPtr& clip) {
    // The map holds the clip itself, which therefore lives at least as long as the device.
    Buffer& buffer = buffers[clip];
    if (buffer.name != 0 || buffer.stream) return true;
    if (clip->Length() > kLongestWholeClip) {
        // A valid future means that the work is under way, so calling this every frame orders it
        // only once.
        if (!buffer.pendingStream.valid()) {
            auto planning = std::make_shared<Planning>(clip);
            buffer.pendingStream = planning->done.get_future();
            Plan(*queue, std::move(planning));
        }
    } else if (!buffer.pending.valid()) {
        buffer.pending = Later(*queue, SynthesisQueue::Urgency::Clip, [clip] { return Synthesise(clip->Recipe()); });
    }
    Upload(clip, buffer);
    return buffer.name != 0 || buffer.stream;
}

void AudioDevice::Upload(const AudioClipPtr& /*clip*/, Buffer& buffer) {
    // `get` empties the future, so each result is taken once. If the synthesis threw, it throws
    // here.
    if (IsReady(buffer.pendingStream)) buffer.stream = buffer.pendingStream.get();
    if (!IsReady(buffer.pending)) return;
    const std::vector<std::int16_t> samples = buffer.pending.get();
    alGenBuffers(1, &buffer.name);
    // OpenAL copies the samples, so the vector may go at the end of the function.
    alBufferData(buffer.name, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                 kSampleRate);
}

void AudioDevice::Update() {
    // Samples are handed over as soon as they are made, rather than held until the clip is first played.
    for (auto& [clip, buffer] : buffers) Upload(clip, buffer);
    for (auto& [channel, streaming] : streams) Refill(channel, streaming);
}

// Tops the stream up to `kPiecesAhead`, counting pieces still being made as well as those queued:
// with 2 asked for and 3 queued, it asks for one more. The lambda shares ownership of the stream,
// which may be released before its turn comes.
void AudioDevice::Ask(Streaming& streaming) {
    while (!streaming.ended && streaming.asked + streaming.queued.size() < kPiecesAhead) {
        ++streaming.asked;
        queue->Post(SynthesisQueue::Urgency::Stream, [stream = streaming.stream] { stream->MakePiece(); });
    }
}

void AudioDevice::Refill(Channel channel, Streaming& streaming) {
    // Until `Start` has posted its seek, no piece may be asked for: it would come from the wrong
    // place.
    if (!streaming.started) return;
    const std::size_t frames = streaming.stream->cursor.Frames();
    ALint processed = 0;
    alGetSourcei(channel, AL_BUFFERS_PROCESSED, &processed);
    // OpenAL gives buffers back in the order they were queued, so the name belongs to the front of
    // `queued`. Doing this before the new pieces arrive lets them use the same buffers.
    for (; processed > 0 && !streaming.queued.empty(); --processed) {
        ALuint name = 0;
        alSourceUnqueueBuffers(channel, 1, &name);
        spareStreamBuffers.push_back(name);
        const Queued done = streaming.queued.front();
        streaming.queued.pop_front();
        // The end of the clip counts as its beginning, where a loop goes on: a piece from 16384
        // with 3616 frames, in a clip of 20000, gives 0.
        streaming.restingSeconds = static_cast<float>((done.start + done.frames) % frames) / kSampleRate;
    }
    for (Stream::Piece& piece : streaming.stream->TakeMade()) {
        --streaming.asked;
        // Several pieces asked for ahead may come back empty, and each must still lower `asked`,
        // so the loop goes on.
        if (piece.samples.empty()) {
            streaming.ended = true;
            continue;
        }
        ALuint name = 0;
        if (spareStreamBuffers.empty()) {
            alGenBuffers(1, &name);
        } else {
            name = spareStreamBuffers.back();
            spareStreamBuffers.pop_back();
        }
        alBufferData(name, AL_FORMAT_STEREO16, piece.samples.data(),
                     static_cast<ALsizei>(std::span(piece.samples).size_bytes()), kSampleRate);
        alSourceQueueBuffers(channel, 1, &name);
        streaming.queued.push_back({name, piece.start, piece.samples.size() / 2});
    }
    Ask(streaming);
    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    // It starts once its first piece is there, and goes on after running dry.
    if (state != AL_PLAYING && !streaming.queued.empty()) alSourcePlay(channel);
}

// The clip must have been prepared: `at` throws for one that the device has never seen.
std::optional<AudioDevice::Channel> AudioDevice::Acquire(const AudioClipPtr& clip) {
    if (freeChannels.empty()) return std::nullopt;
    const Channel channel = freeChannels.back();
    freeChannels.pop_back();
    const Buffer& buffer = buffers.at(clip);
    // For a long clip the name is 0, which leaves the source without a buffer and ready for a
    // queue.
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(buffer.name));
    // A copy for each play, so that two channels can be at different places in the same clip.
    if (buffer.stream) streams[channel].stream = std::make_shared<Stream>(*buffer.stream);
    return channel;
}

void AudioDevice::Adjust(Channel channel, float gain, float pitch, bool loop) {
    alSourcef(channel, AL_GAIN, gain);
    alSourcef(channel, AL_PITCH, pitch);
    const auto streaming = streams.find(channel);
    // A stream loops by starting its synthesis again.
    if (streaming != streams.end()) streaming->second.stream->loop = loop;
    // A looping source never marks its queued buffers as processed, and `Refill` would get none
    // back.
    alSourcei(channel, AL_LOOPING, loop && streaming == streams.end());
}

void AudioDevice::Start(Channel channel, float seconds) {
    const auto found = streams.find(channel);
    if (found == streams.end()) {
        // A source that is not playing keeps the offset until it is played, so it is set first.
        alSourcef(channel, AL_SEC_OFFSET, seconds);
        alSourcePlay(channel);
        return;
    }
    Streaming& streaming = found->second;
    streaming.started = true;
    streaming.restingSeconds = seconds;
    const auto frame = static_cast<std::size_t>(std::max(0.0f, seconds) * kSampleRate);
    // The cursor belongs to the synthesiser's thread, so the seek is posted too. It goes before
    // the pieces from `Ask`, at the same urgency, as the first of them must begin at `frame`.
    queue->Post(SynthesisQueue::Urgency::Stream, [stream = streaming.stream, frame] {
        if (!stream->dropped) stream->cursor.Seek(frame);
    });
    Ask(streaming);
}

std::optional<float> AudioDevice::Position(Channel channel) const {
    if (const auto found = streams.find(channel); found != streams.end()) {
        const Streaming& streaming = found->second;
        // An empty queue means either that the clip is over or that its pieces are late; in the
        // second case the clock rests.
        if (streaming.queued.empty()) return streaming.ended ? std::nullopt : std::optional(streaming.restingSeconds);
        // The offset counts from the front of the queue, not of the clip. With a piece of 3616
        // frames from 16384 and then one of 8192 from 0, an offset of 4000 leaves 384 in the
        // second piece, so the clip is at frame 384.
        ALint offset = 0;
        alGetSourcei(channel, AL_SAMPLE_OFFSET, &offset);
        auto left = static_cast<std::size_t>(std::max(offset, 0));
        for (const Queued& piece : streaming.queued) {
            if (left < piece.frames) return static_cast<float>(piece.start + left) / kSampleRate;
            left -= piece.frames;
        }
        // An offset past the whole queue is held at the last frame queued.
        return static_cast<float>(streaming.queued.back().start + streaming.queued.back().frames - 1) / kSampleRate;
    }
    ALfloat seconds = 0;
    ALint state = AL_STOPPED;
    alGetSourcef(channel, AL_SEC_OFFSET, &seconds);
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    // A whole clip that is no longer playing has ended.
    return state == AL_PLAYING ? std::optional(seconds) : std::nullopt;
}

// The source is stopped before its buffer is taken away, as OpenAL requires. That also empties its
// queue, which frees the buffers for other streams.
void AudioDevice::Release(Channel channel) {
    alSourceStop(channel);
    alSourcei(channel, AL_BUFFER, 0);
    if (const auto found = streams.find(channel); found != streams.end()) {
        for (const Queued& piece : found->second.queued) spareStreamBuffers.push_back(piece.name);
        // Work already posted shares the stream and sees this flag, even after the entry is
        // erased.
        found->second.stream->dropped = true;
        streams.erase(found);
    }
    // The destructor releases free channels as well, so a channel is added only when it is not
    // there yet.
    if (std::ranges::find(freeChannels, channel) == freeChannels.end()) freeChannels.push_back(channel);
}

void AudioDevice::Mix(std::span<std::int16_t> samples) {
    // OpenAL counts stereo frames here, so 2048 samples are 1024.
    alcRenderSamplesSOFT(handles->device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}  // namespace hb
