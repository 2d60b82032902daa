#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/sound_recipe.h"

namespace hb {

inline constexpr int kSampleRate = 44100;

namespace detail {
class TrackRenderer;
}

/// Renders a recipe to 16-bit stereo, left first, with its peak at the recipe's level. The same recipe always gives
/// the same samples. Safe on any thread.
std::vector<std::int16_t> Synthesise(const SoundRecipe& recipe);

/// The same samples as `Synthesise`, a piece at a time and in order, for clips too long to hold whole. Making the first
/// renders the recipe once through, to find its peak and what a loop carries round to its start; that takes as long as
/// `Synthesise`, but holds only those few seconds. A copy shares what the first found and starts at the beginning.
/// Each stream is for one thread at a time.
class SynthesisStream {
    struct Found;

public:
    /// The first pass, a piece at a time, so that the thread that makes it can turn to more urgent work in between.
    class FirstPass {
    public:
        explicit FirstPass(const SoundRecipe& recipe);
        FirstPass(const FirstPass&) = delete;
        FirstPass& operator=(const FirstPass&) = delete;
        ~FirstPass();

        /// Renders about so many more frames. True once the whole pass is done.
        bool Step(std::size_t frames);
        /// The stream, once `Step` has said that the pass is done.
        SynthesisStream Finish();

    private:
        struct State;
        std::unique_ptr<State> state;
    };

    /// Makes the whole first pass at once.
    explicit SynthesisStream(const SoundRecipe& recipe);
    SynthesisStream(const SynthesisStream& other);
    SynthesisStream& operator=(const SynthesisStream&) = delete;
    ~SynthesisStream();

    /// Stereo frames in the clip, one pass of a loop.
    std::size_t Frames() const;
    /// The next frame that `Read` gives.
    std::size_t Position() const;
    /// Goes on from this frame, rendering what comes before it to get there.
    void Seek(std::size_t frame);
    /// Fills `samples`, left first, with the next frames; fewer only at the end of the clip.
    std::size_t Read(std::span<std::int16_t> samples);

private:
    explicit SynthesisStream(std::shared_ptr<const Found> found);

    std::shared_ptr<const Found> shared;
    std::unique_ptr<detail::TrackRenderer> renderer;
};

}  // namespace hb
