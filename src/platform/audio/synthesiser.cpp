#include "platform/audio/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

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

void RenderChannel(const Voice& voice, float pitch, float length, unsigned seed, int channel, Track& out) {
    Oscillator oscillator(voice.wave, seed);
    Filter lowpass;
    Filter highpass;
    float step = 0;
    float tremolo = 1;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float time = static_cast<float>(i) * kSampleTime;
        if (i % kControlSamples == 0) {
            const float progress = std::min(1.0f, time / (voice.sweep > 0 ? voice.sweep : length));
            const float vibrato = std::exp2(Sine(time * voice.vibrato.rate) * voice.vibrato.depth / 12);
            step = std::min(pitch * std::pow(voice.bend, progress) * vibrato * kSampleTime, 0.49f);
            tremolo = 1 - voice.tremolo.depth * (0.5f - 0.5f * Sine(time * voice.tremolo.rate + 0.25f));
            lowpass.Tune(voice.lowpass, progress, voice.resonance);
            highpass.Tune(voice.highpass, progress, 0);
        }
        const float envelope = Envelope(voice, length, time);
        float sample = oscillator.Next(step, voice.fm.rate, voice.fm.depth * envelope);
        sample = highpass.HighPass(lowpass.LowPass(sample)) * envelope * tremolo;
        out[i][channel] = voice.drive > 0 ? std::tanh(sample * (1 + voice.drive)) : sample;
    }
}

Track RenderNote(const Voice& voice, float pitch, float length, unsigned seed) {
    Track out(SampleCount(length + voice.release));
    const float spread = std::exp2(voice.detune / 2400);
    RenderChannel(voice, pitch / spread, length, seed, 0, out);
    if (voice.detune > 0) RenderChannel(voice, pitch * spread, length, seed * 31, 1, out);
    const Vec2 balance = glm::min(Vec2(1 - voice.pan, 1 + voice.pan), 1.0f) * voice.volume;
    for (Vec2& sample : out) sample = (voice.detune > 0 ? sample : Vec2(sample.x)) * balance;
    return out;
}

void Mix(const Track& source, std::size_t start, float gain, Track& target) {
    if (gain == 0 || start >= target.size()) return;
    const std::size_t count = std::min(source.size(), target.size() - start);
    for (std::size_t i = 0; i < count; ++i) target[start + i] += source[i] * gain;
}

/// Repeats bounce from side to side and grow duller.
void AddEcho(const SoundRecipe& recipe, Track& send, Track& out) {
    const std::size_t delay = std::max<std::size_t>(1, SampleCount(recipe.echoTime));
    Vec2 dulled(0);
    for (std::size_t i = delay; i < send.size(); ++i) {
        const Vec2 past = send[i - delay];
        dulled += (Vec2(past.y, past.x * 0.7f) - dulled) * 0.45f + kFloor;
        out[i] += dulled;
        send[i] += dulled * recipe.echoFeedback;
    }
}

/// Eight damped delay lines that feed each other.
void AddReverb(const SoundRecipe& recipe, const Track& send, Track& out) {
    constexpr std::size_t kLines = 8;
    constexpr std::array<std::size_t, kLines> kDelays{887, 1151, 1447, 1733, 2089, 2441, 2837, 3259};
    constexpr float kBrightness = 0.55f;
    constexpr float kWetGain = 0.3f;
    std::array<std::vector<float>, kLines> lines;
    std::array<float, kLines> keep{}, dulled{};
    std::array<std::size_t, kLines> heads{};
    for (std::size_t n = 0; n < kLines; ++n) {
        lines[n].resize(kDelays[n]);
        keep[n] = std::pow(0.001f, static_cast<float>(kDelays[n]) * kSampleTime / recipe.reverbTime);
    }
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

void CloseEnd(const SoundRecipe& recipe, Track& track) {
    const std::size_t length = SampleCount(recipe.length);
    if (recipe.loop) {
        for (std::size_t i = length; i < track.size(); ++i) track[i % length] += track[i];
    } else {
        const std::size_t fade = std::min(length, SampleCount(0.01f));
        for (std::size_t i = 0; i < fade; ++i)
            track[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    track.resize(length);
}

}  // namespace

std::vector<std::int16_t> Synthesise(const SoundRecipe& recipe) {
    constexpr float kLoopOverhang = 6;
    Track track(SampleCount(recipe.length + (recipe.loop ? kLoopOverhang : 0)));
    const auto sendFor = [&](float Voice::* amount) {
        return Track(std::ranges::any_of(recipe.voices, [&](const Voice& v) { return v.*amount > 0; }) ? track.size()
                                                                                                       : 0);
    };
    Track echoSend = sendFor(&Voice::echo);
    Track reverbSend = sendFor(&Voice::reverb);

    unsigned seed = 0;
    for (const Voice& voice : recipe.voices) {
        // Music repeats a few notes many times, so each is rendered once.
        std::map<std::pair<float, float>, Track> rendered;
        for (const SoundRecipe::Note& note : voice.notes) {
            Track& samples = rendered[{note.pitch, note.length}];
            if (samples.empty()) samples = RenderNote(voice, note.pitch, note.length, seed += 7919);
            const std::size_t start = SampleCount(note.start);
            Mix(samples, start, note.volume, track);
            Mix(samples, start, note.volume * voice.echo, echoSend);
            Mix(samples, start, note.volume * voice.reverb, reverbSend);
        }
    }
    AddEcho(recipe, echoSend, track);
    AddReverb(recipe, reverbSend, track);
    CloseEnd(recipe, track);

    float peak = 1e-6f;
    for (Vec2 sample : track) peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
    const float scale = recipe.level * INT16_MAX / peak;
    std::vector<std::int16_t> samples;
    samples.reserve(track.size() * 2);
    for (Vec2 sample : track) {
        samples.push_back(static_cast<std::int16_t>(sample.x * scale));
        samples.push_back(static_cast<std::int16_t>(sample.y * scale));
    }
    return samples;
}

}  // namespace hb
