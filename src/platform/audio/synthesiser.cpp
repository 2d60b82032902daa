#include "platform/audio/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <random>
#include <span>
#include <tuple>

#include "platform/math/math.h"

namespace hb {
namespace {

using Voice = SoundRecipe::Voice;
using Wave = SoundRecipe::Wave;
/// Left and right.
using Track = std::vector<Vec2>;

constexpr float kSampleTime = 1.0f / kSampleRate;
/// Pitch and filter settings are worked out once for this many samples.
constexpr std::size_t kControlSamples = 16;
/// Keeps dying echoes away from the tiny numbers that processors are slow at.
constexpr float kFloor = 1e-15f;

std::size_t SampleCount(float seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

float Sine(float turns) { return std::sin(2 * kPi * turns); }

class Oscillator {
public:
    Oscillator(Wave wave, unsigned seed) : wave(wave), random(seed) {}

    /// `step` is the pitch in turns per sample.
    float Next(float step, float fmRate, float fmDepth) {
        phase += step;
        const bool wrapped = phase >= 1;
        if (wrapped) phase -= 1;
        float at = phase;
        if (fmDepth != 0) {
            fmPhase += step * fmRate;
            fmPhase -= std::floor(fmPhase);
            at += Sine(fmPhase) * fmDepth / (2 * kPi);
            at -= std::floor(at);
        }
        switch (wave) {
            case Wave::Sine: return Sine(at);
            case Wave::Triangle: return 1 - 4 * std::abs(at - 0.5f);
            case Wave::Saw: return Saw(at, step);
            case Wave::Square: return Saw(at, step) - Saw(at < 0.5f ? at + 0.5f : at - 0.5f, step);
            case Wave::Noise: return Noise();
            case Wave::Crackle: return held = wrapped ? Noise() : held;
        }
        return 0;
    }

private:
    /// The jump is rounded off over two samples, or high notes would alias.
    static float Saw(float at, float step) {
        const float after = std::max(0.0f, 1 - at / step);
        const float before = std::max(0.0f, 1 - (1 - at) / step);
        return 2 * at - 1 + after * after - before * before;
    }
    float Noise() { return 2 * static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max()) - 1; }

    Wave wave;
    std::minstd_rand random;
    float phase = 0;
    float fmPhase = 0;
    float held = 0;
};

/// A two-pole state-variable filter, which stays stable while its cut-off sweeps.
class Filter {
public:
    void Tune(SoundRecipe::Glide cutoff, float progress, float resonance) {
        if (cutoff.from == 0) return;
        const float frequency = cutoff.from * std::pow(cutoff.to / cutoff.from, progress);
        gain = std::tan(kPi * std::min(frequency * kSampleTime, 0.45f));
        damping = std::numbers::sqrt2_v<float> * (1 - 0.95f * resonance);
        scale = 1 / (1 + gain * (gain + damping));
    }
    float LowPass(float input) { return gain == 0 ? input : Run(input).x; }
    float HighPass(float input) { return gain == 0 ? input : Run(input).y; }

private:
    Vec2 Run(float input) {
        const float high = (input - (gain + damping) * bandState - lowState) * scale;
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = band + gain * high;
        lowState = low + gain * band;
        return {low, high};
    }

    float gain = 0, damping = 0, scale = 0, bandState = 0, lowState = 0;
};

float Envelope(const Voice& voice, float length, float time) {
    const float decay = voice.decay > 0 ? voice.decay : std::max(length - voice.attack, kSampleTime);
    const float left = 1 - std::clamp((time - voice.attack) / decay, 0.0f, 1.0f);
    const float rise = std::min(1.0f, time / std::max(voice.attack, kSampleTime));
    const float fall = 1 - std::clamp((time - length) / std::max(voice.release, kSampleTime), 0.0f, 1.0f);
    return rise * fall * fall * (voice.sustain + (1 - voice.sustain) * left * left * left);
}

/// One side of a note, a sample at a time.
class NoteChannel {
public:
    NoteChannel(const Voice& voice, float pitch, float length, unsigned seed)
        : voice(voice), pitch(pitch), length(length), oscillator(voice.wave, seed) {}

    float Next() {
        const float time = static_cast<float>(i) * kSampleTime;
        if (i % kControlSamples == 0) {
            const float progress = std::min(1.0f, time / (voice.sweep > 0 ? voice.sweep : length));
            const float vibrato = std::exp2(Sine(time * voice.vibrato.rate) * voice.vibrato.depth / 12);
            step = std::min(pitch * std::pow(voice.bend, progress) * vibrato * kSampleTime, 0.49f);
            tremolo = 1 - voice.tremolo.depth * (0.5f - 0.5f * Sine(time * voice.tremolo.rate + 0.25f));
            lowpass.Tune(voice.lowpass, progress, voice.resonance);
            highpass.Tune(voice.highpass, progress, 0);
        }
        ++i;
        const float envelope = Envelope(voice, length, time);
        float sample = oscillator.Next(step, voice.fm.rate, voice.fm.depth * envelope);
        sample = highpass.HighPass(lowpass.LowPass(sample)) * envelope * tremolo;
        return voice.drive > 0 ? std::tanh(sample * (1 + voice.drive)) : sample;
    }

private:
    const Voice& voice;
    float pitch;
    float length;
    Oscillator oscillator;
    Filter lowpass;
    Filter highpass;
    float step = 0;
    float tremolo = 1;
    std::size_t i = 0;
};

/// A note as it is played, a sample at a time, from its start. Detuned, it is two notes, one on each side.
class NotePlayer {
public:
    NotePlayer(const Voice& voice, float pitch, float length, unsigned seed)
        : spread(std::exp2(voice.detune / 2400)),
          left(voice, pitch / spread, length, seed),
          balance(glm::min(Vec2(1 - voice.pan, 1 + voice.pan), 1.0f) * voice.volume) {
        if (voice.detune > 0) right.emplace(voice, pitch * spread, length, seed * 31);
    }

    Vec2 Next() {
        const float first = left.Next();
        return (right ? Vec2(first, right->Next()) : Vec2(first)) * balance;
    }

private:
    float spread;
    NoteChannel left;
    std::optional<NoteChannel> right;
    Vec2 balance;
};

/// Frames rendered at a time; the effects' sends hold no more than this.
constexpr std::size_t kBlockFrames = 4096;
/// What rings on past the end of a loop, to be heard at its start.
constexpr float kLoopOverhang = 6;
/// How much of its notes a renderer keeps for reuse. A pass through a whole clip holds them only while it lasts; a
/// stream of music, which plays for minutes and comes and goes with its page, keeps none.
struct Reuse {
    std::size_t longestNote;
    std::size_t frames;
};
constexpr Reuse kReuseForPass{.longestNote = 8 * kSampleRate, .frames = (std::size_t{16} << 20) / sizeof(Vec2)};
constexpr Reuse kReuseForStream{.longestNote = 0, .frames = 0};

}  // namespace

namespace detail {

/// Renders the whole of a recipe, overhang and all, from its start: the notes and both effects, but not yet the seam
/// and the level. It holds only the notes that sound and the effects' state, and renders in order, so that every
/// frame comes out the same as if the whole track were mixed at once.
class TrackRenderer {
public:
    TrackRenderer(const SoundRecipe& recipe, Reuse reuse)
        : recipe(recipe), reuse(reuse), total(SampleCount(recipe.length + (recipe.loop ? kLoopOverhang : 0))) {
        const auto uses = [&](float Voice::* amount) {
            return std::ranges::any_of(recipe.voices, [&](const Voice& v) { return v.*amount > 0; });
        };
        if (uses(&Voice::echo)) {
            echoDelay = std::max<std::size_t>(1, SampleCount(recipe.echoTime));
            echoHistory.resize(std::min(echoDelay, total));
            echoSend.resize(kBlockFrames);
        }
        if (uses(&Voice::reverb)) {
            reverb.emplace(recipe);
            reverbSend.resize(kBlockFrames);
        }
        Plan();
    }

    std::size_t Total() const { return total; }
    std::size_t Position() const { return position; }

    /// Renders the next frames, as many as `out` holds and the track has left.
    void Next(std::span<Vec2> out) {
        while (!out.empty() && position < total) {
            const std::size_t count = std::min({out.size(), kBlockFrames, total - position});
            RenderBlock(out.first(count));
            out = out.subspan(count);
        }
    }

private:
    /// One note played by a voice.
    struct Play {
        std::size_t voice = 0;
        const SoundRecipe::Note* note = nullptr;
        std::size_t start = 0;
        std::size_t end = 0;
        unsigned seed = 0;
    };

    /// Eight damped delay lines that feed each other.
    struct Reverb {
        static constexpr std::size_t kLines = 8;
        static constexpr std::array<std::size_t, kLines> kDelays{887, 1151, 1447, 1733, 2089, 2441, 2837, 3259};
        static constexpr float kBrightness = 0.55f;
        static constexpr float kWetGain = 0.3f;

        explicit Reverb(const SoundRecipe& recipe) {
            for (std::size_t n = 0; n < kLines; ++n) {
                lines[n].resize(kDelays[n]);
                keep[n] = std::pow(0.001f, static_cast<float>(kDelays[n]) * kSampleTime / recipe.reverbTime);
            }
        }
        void Add(std::span<const Vec2> send, std::span<Vec2> out) {
            for (std::size_t i = 0; i < send.size(); ++i) {
                float sum = 0;
                for (std::size_t n = 0; n < kLines; ++n) {
                    dulled[n] += (lines[n][heads[n]] * keep[n] - dulled[n]) * kBrightness + kFloor;
                    sum += dulled[n];
                }
                for (std::size_t n = 0; n < kLines; ++n) {
                    const int side = static_cast<int>(n % 2);
                    const float sign = n & 2 ? -1.0f : 1.0f;
                    out[i][side] += dulled[n] * sign * kWetGain;
                    lines[n][heads[n]] = send[i][side] * sign + dulled[(n + 3) % kLines] - sum * (2.0f / kLines);
                    if (++heads[n] == kDelays[n]) heads[n] = 0;
                }
            }
        }

        std::array<std::vector<float>, kLines> lines;
        std::array<float, kLines> keep{}, dulled{};
        std::array<std::size_t, kLines> heads{};
    };

    /// Where each note sounds, and the seed it is rendered with: a new one for each pitch and length that a voice
    /// plays, in the order the voices and their notes come.
    void Plan() {
        unsigned seed = 0;
        for (std::size_t v = 0; v < recipe.voices.size(); ++v) {
            const Voice& voice = recipe.voices[v];
            std::map<std::pair<float, float>, unsigned> seeds;
            for (const SoundRecipe::Note& note : voice.notes) {
                const std::size_t frames = SampleCount(note.length + voice.release);
                auto found = seeds.find({note.pitch, note.length});
                // A note too short to render has no samples to share, so each play of it takes a seed of its own.
                if (found == seeds.end() || frames == 0)
                    found = seeds.insert_or_assign({note.pitch, note.length}, seed += 7919).first;
                const std::size_t start = SampleCount(note.start);
                plays.push_back({v, &note, start, std::min(start + frames, total), found->second});
            }
        }
    }

    /// What a note plays within the block, from `first`, which is where it had come to.
    std::span<const Vec2> NoteSamples(std::size_t index, std::size_t first, std::size_t last) {
        const Play& play = plays[index];
        if (const Track* whole = Reused(play)) return std::span(*whole).subspan(first - play.start, last - first);
        auto player = players.find(index);
        if (player == players.end()) {
            player =
                players.try_emplace(index, recipe.voices[play.voice], play.note->pitch, play.note->length, play.seed)
                    .first;
        }
        for (std::size_t i = first; i < last; ++i) noteBlock[i - first] = player->second.Next();
        if (last == play.end) players.erase(player);
        return std::span(noteBlock).first(last - first);
    }

    /// Music plays a few notes many times, and a note of one voice, pitch and length always sounds the same, as it
    /// keeps its seed. So each is rendered whole once, while the renderer's budget lasts.
    const Track* Reused(const Play& play) {
        // Rendered to its natural end, so that a play cut short by the end of the track can share it too.
        const std::size_t natural = SampleCount(play.note->length + recipe.voices[play.voice].release);
        if (natural > reuse.longestNote) return nullptr;
        if (const auto found = reused.find(play.seed); found != reused.end()) return &found->second;
        if (reusedFrames + natural > reuse.frames) return nullptr;
        NotePlayer player(recipe.voices[play.voice], play.note->pitch, play.note->length, play.seed);
        Track& whole = reused[play.seed];
        whole.resize(natural);
        for (Vec2& sample : whole) sample = player.Next();
        reusedFrames += natural;
        return &whole;
    }

    static void Mix(std::span<const Vec2> source, float gain, std::span<Vec2> target) {
        if (gain == 0) return;
        for (std::size_t i = 0; i < source.size(); ++i) target[i] += source[i] * gain;
    }

    void RenderBlock(std::span<Vec2> out) {
        const std::size_t from = position;
        const std::size_t until = from + out.size();
        std::ranges::fill(out, Vec2(0));
        const std::span<Vec2> echoBlock = std::span(echoSend).first(echoSend.empty() ? 0 : out.size());
        const std::span<Vec2> reverbBlock = std::span(reverbSend).first(reverbSend.empty() ? 0 : out.size());
        std::ranges::fill(echoBlock, Vec2(0));
        std::ranges::fill(reverbBlock, Vec2(0));
        for (std::size_t index = 0; index < plays.size(); ++index) {
            const Play& play = plays[index];
            if (play.start >= until || play.end <= from) continue;
            const std::size_t first = std::max(play.start, from);
            const std::size_t last = std::min(play.end, until);
            const std::span<const Vec2> samples = NoteSamples(index, first, last);
            const Voice& voice = recipe.voices[play.voice];
            const float volume = play.note->volume;
            const std::size_t at = first - from;
            Mix(samples, volume, out.subspan(at));
            if (!echoBlock.empty()) Mix(samples, volume * voice.echo, echoBlock.subspan(at));
            if (!reverbBlock.empty()) Mix(samples, volume * voice.reverb, reverbBlock.subspan(at));
        }
        if (!echoBlock.empty()) AddEcho(echoBlock, out);
        if (reverb) reverb->Add(reverbBlock, out);
        position = until;
    }

    /// Repeats bounce from side to side and grow duller.
    void AddEcho(std::span<Vec2> send, std::span<Vec2> out) {
        for (std::size_t k = 0; k < send.size(); ++k) {
            const std::size_t i = position + k;
            Vec2& history = echoHistory[i % echoDelay];
            if (i >= echoDelay) {
                const Vec2 past = history;
                echoDulled += (Vec2(past.y, past.x * 0.7f) - echoDulled) * 0.45f + kFloor;
                out[k] += echoDulled;
                send[k] += echoDulled * recipe.echoFeedback;
            }
            history = send[k];
        }
    }

    const SoundRecipe& recipe;
    Reuse reuse;
    std::size_t total;
    std::size_t position = 0;
    std::vector<Play> plays;
    /// The notes that have begun and not yet ended, by their index in `plays`.
    std::map<std::size_t, NotePlayer> players;
    /// Short notes rendered whole, by their seed.
    std::map<unsigned, Track> reused;
    std::size_t reusedFrames = 0;
    Track noteBlock = Track(kBlockFrames);
    std::size_t echoDelay = 1;
    Track echoHistory;
    Vec2 echoDulled{0};
    Track echoSend;
    std::optional<Reverb> reverb;
    Track reverbSend;
};

}  // namespace detail

namespace {

using detail::TrackRenderer;

std::size_t LoopFrames(const SoundRecipe& recipe) { return SampleCount(recipe.length); }

/// The last hundredth of a second of a clip that does not loop fades out, so that it ends without a click.
std::size_t FadeFrames(const SoundRecipe& recipe) {
    return recipe.loop ? 0 : std::min(LoopFrames(recipe), SampleCount(0.01f));
}

void FadeOut(const SoundRecipe& recipe, std::size_t frame, Vec2& sample) {
    const std::size_t length = LoopFrames(recipe);
    const std::size_t fade = FadeFrames(recipe);
    if (frame + fade >= length) {
        const std::size_t i = length - 1 - frame;
        sample *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

void CloseEnd(const SoundRecipe& recipe, Track& track) {
    const std::size_t length = LoopFrames(recipe);
    if (recipe.loop) {
        for (std::size_t i = length; i < track.size(); ++i) track[i % length] += track[i];
    } else {
        for (std::size_t frame = length - FadeFrames(recipe); frame < length; ++frame)
            FadeOut(recipe, frame, track[frame]);
    }
    track.resize(length);
}

float Peak(std::span<const Vec2> track, float peak) {
    for (Vec2 sample : track) peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
    return peak;
}

constexpr float kSilentPeak = 1e-6f;

float ScaleFor(const SoundRecipe& recipe, float peak) { return recipe.level * INT16_MAX / peak; }

void Convert(std::span<const Vec2> track, float scale, std::int16_t* samples) {
    for (Vec2 sample : track) {
        *samples++ = static_cast<std::int16_t>(sample.x * scale);
        *samples++ = static_cast<std::int16_t>(sample.y * scale);
    }
}

}  // namespace

std::vector<std::int16_t> Synthesise(const SoundRecipe& recipe) {
    TrackRenderer renderer(recipe, kReuseForPass);
    Track track(renderer.Total());
    renderer.Next(track);
    CloseEnd(recipe, track);
    std::vector<std::int16_t> samples(track.size() * 2);
    Convert(track, ScaleFor(recipe, Peak(track, kSilentPeak)), samples.data());
    return samples;
}

struct SynthesisStream::Found {
    explicit Found(const SoundRecipe& recipe) : recipe(recipe) {}

    SoundRecipe recipe;
    float scale = 1;
    /// The start of a loop, with what rang on past its end added in, at its level.
    std::vector<std::int16_t> head;
};

struct SynthesisStream::FirstPass::State {
    explicit State(const SoundRecipe& recipe)
        : found(std::make_shared<Found>(recipe)),
          renderer(found->recipe, kReuseForPass),
          length(LoopFrames(found->recipe)),
          head(std::min(length, renderer.Total() - length)),
          block(kBlockFrames) {}

    std::shared_ptr<Found> found;
    TrackRenderer renderer;
    std::size_t length;
    Track head;
    float peak = kSilentPeak;
    Track block;
};

SynthesisStream::FirstPass::FirstPass(const SoundRecipe& recipe) : state(std::make_unique<State>(recipe)) {}

SynthesisStream::FirstPass::~FirstPass() = default;

bool SynthesisStream::FirstPass::Step(std::size_t frames) {
    State& pass = *state;
    const SoundRecipe& own = pass.found->recipe;
    const std::size_t until = pass.renderer.Position() + frames;
    while (pass.renderer.Position() < pass.renderer.Total() && pass.renderer.Position() < until) {
        const std::size_t from = pass.renderer.Position();
        const std::span<Vec2> part = std::span(pass.block).first(std::min(kBlockFrames, pass.renderer.Total() - from));
        pass.renderer.Next(part);
        for (std::size_t k = 0; k < part.size(); ++k) {
            const std::size_t frame = from + k;
            if (frame < pass.head.size()) {
                pass.head[frame] = part[k];
            } else if (frame >= pass.length) {
                pass.head[frame % pass.length] += part[k];
            } else {
                FadeOut(own, frame, part[k]);
                pass.peak = Peak(std::span(&part[k], 1), pass.peak);
            }
        }
    }
    return pass.renderer.Position() >= pass.renderer.Total();
}

SynthesisStream SynthesisStream::FirstPass::Finish() {
    while (!Step(kBlockFrames)) {
    }
    State& pass = *state;
    pass.found->scale = ScaleFor(pass.found->recipe, Peak(pass.head, pass.peak));
    pass.found->head.resize(pass.head.size() * 2);
    Convert(pass.head, pass.found->scale, pass.found->head.data());
    SynthesisStream stream(std::move(pass.found));
    state.reset();
    return stream;
}

SynthesisStream::SynthesisStream(const SoundRecipe& recipe) : SynthesisStream(FirstPass(recipe).Finish()) {}

SynthesisStream::SynthesisStream(std::shared_ptr<const Found> found) : shared(std::move(found)) {}

SynthesisStream::SynthesisStream(const SynthesisStream& other) : shared(other.shared) {}

SynthesisStream::~SynthesisStream() = default;

std::size_t SynthesisStream::Frames() const { return LoopFrames(shared->recipe); }

std::size_t SynthesisStream::Position() const { return renderer ? renderer->Position() : 0; }

void SynthesisStream::Seek(std::size_t frame) {
    renderer = std::make_unique<TrackRenderer>(shared->recipe, kReuseForStream);
    Track skipped(kBlockFrames);
    frame = std::min(frame, Frames());
    while (renderer->Position() < frame)
        renderer->Next(std::span(skipped).first(std::min(kBlockFrames, frame - renderer->Position())));
}

std::size_t SynthesisStream::Read(std::span<std::int16_t> samples) {
    if (!renderer) Seek(0);
    const SoundRecipe& recipe = shared->recipe;
    const std::size_t from = renderer->Position();
    const std::size_t count = std::min(samples.size() / 2, Frames() - std::min(from, Frames()));
    Track track(count);
    renderer->Next(track);
    const std::size_t headFrames = shared->head.size() / 2;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t frame = from + k;
        if (frame < headFrames) {
            samples[2 * k] = shared->head[2 * frame];
            samples[2 * k + 1] = shared->head[2 * frame + 1];
        } else {
            FadeOut(recipe, frame, track[k]);
            Convert(std::span(&track[k], 1), shared->scale, &samples[2 * k]);
        }
    }
    return count;
}

}  // namespace hb
