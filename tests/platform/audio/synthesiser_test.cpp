/*
 * Checks the sound synthesiser from JSON recipe to interleaved stereo samples. Synthesise renders
 * a whole clip at once, and its output is the yardstick for SynthesisStream, which must give the
 * same samples piece by piece. Pitch and timing are measured by counting zero crossings, and wrong
 * recipes by the text of the JsonError they throw. The last test renders the clips listed in the
 * content folder and holds them to limits of loudness, offset and steepness.
 */
#include "platform/audio/synthesiser.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/io/content.h"
#include "platform/io/records.h"

namespace hb {
namespace {

// Reads strictly, so a misspelt key such as "atack" throws instead of being ignored.
SoundRecipe Recipe(std::string_view text) { return ReadStrict<SoundRecipe>(Json::Parse(text)); }

/// How often the left channel rises through zero in one second of a clip.
int CyclesIn(const std::vector<std::int16_t>& samples, std::size_t second) {
    int cycles = 0;
    // Left samples sit at the even indices, so 2 * i - 2 is the left sample one frame earlier.
    // Starting one frame into the second keeps that index from going below zero when `second` is
    // 0.
    for (std::size_t i = second * kSampleRate + 1; i < (second + 1) * kSampleRate; ++i)
        cycles += samples.at(2 * i - 2) < 0 && samples.at(2 * i) >= 0;
    return cycles;
}

TEST(Synthesiser, PlaysAPatternInTuneAndInTime) {
    // At tempo 120 a beat lasts half a second, so 16 beats make 8 seconds and each note of 2 beats
    // fills one. The pattern takes 4 seconds, and ".x" mutes its first pass and plays its second:
    // A4 at 440 Hz, a rest, C#5 at 554 Hz, then x at the voice's own pitch of 100.
    const auto samples = Synthesise(Recipe(R"({"tempo": 120, "length": 16, "voices": [
        {"notes": "A4:2 .:2 | C#5?:2 x:2", "pitch": 100, "play": ".x", "sustain": 1, "release": 0}]})"));
    ASSERT_EQ(samples.size(), 8U * 2 * kSampleRate);
    const int expected[] = {0, 0, 0, 0, 440, 0, 554, 100};
    for (std::size_t second = 0; second < 8; ++second) EXPECT_NEAR(CyclesIn(samples, second), expected[second], 2);
}

/// A stream gives what the whole clip holds, read in uneven pieces and from a point that it skips to: for a loop
/// shorter than what rings on past its end, a long one with both effects, and a clip that fades out.
TEST(Synthesiser, AStreamGivesTheSameSamplesAsTheWholeClip) {
    const char* const recipes[] = {
        R"({"length": 0.5, "loop": true, "voices": [{"wave": "saw", "notes": "A3 C4", "step": 0.2, "reverb": 0.8,
            "release": 1.5}]})",
        R"({"tempo": 150, "length": 40, "loop": true, "echoTime": 0.5, "voices": [
            {"notes": "C4 E4 G4 C5", "step": 1, "play": "x.xxxxxxxx", "detune": 9, "echo": 0.4, "reverb": 0.5},
            {"wave": "noise", "notes": "x . x x", "step": 0.5, "decay": 0.1, "highpass": 4000, "reverb": 0.3}]})",
        R"({"voices": [{"pitch": [300, 90], "length": 0.8, "echo": 0.5}]})"};
    for (const char* text : recipes) {
        SCOPED_TRACE(text);
        const SoundRecipe recipe = Recipe(text);
        const std::vector<std::int16_t> whole = Synthesise(recipe);
        SynthesisStream stream(recipe);
        ASSERT_EQ(stream.Frames() * 2, whole.size());
        std::vector<std::int16_t> streamed;
        // Room for 3001 frames of two samples. Read counts in frames, hence the doubling of `got`,
        // and gives 0 at the end.
        std::vector<std::int16_t> piece(2 * 3001);
        for (std::size_t got; (got = stream.Read(piece)) > 0;)
            streamed.insert(streamed.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(2 * got));
        EXPECT_TRUE(streamed == whole);

        // The copy starts where `stream` stands, at its end, so this Seek goes backwards.
        SynthesisStream later(stream);
        const std::size_t from = stream.Frames() * 2 / 3;
        later.Seek(from);
        EXPECT_EQ(later.Position(), from);
        std::vector<std::int16_t> rest(whole.size() - 2 * from);
        EXPECT_EQ(later.Read(rest), stream.Frames() - from);
        EXPECT_TRUE(std::ranges::equal(rest, std::span(whole).subspan(2 * from)));
        EXPECT_EQ(later.Read(piece), 0U);
    }
}

TEST(Synthesiser, SaysWhereAMistakeIs) {
    // Each text stands beside a part of the message it must cause. In the last, 20 beats at one
    // beat a minute would last 1200 seconds.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"voices": []})", "nothing to hear"},
        {R"({"voices": [{}, {"notes": "H4"}]})", "voices[1]"},
        {R"({"voices": [{"notes": "C4:x"}]})", "C4:x"},
        {R"({"voices": [{"lowpass": [900, 0]}]})", "lowpass"},
        {R"({"voices": [{"atack": 1}]})", "atack"},
        {R"({"tempo": 1, "length": 20, "voices": [{"notes": "A4"}]})", "longer than 600 seconds"}};
    for (const auto& [text, expected] : cases)
        EXPECT_THAT([&] { Recipe(text); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(expected)));
}

TEST(Synthesiser, EverySoundOfTheGameIsAudibleUnclippedAndFreeOfClicks) {
    const std::vector<std::string> names = Content::List(AudioClip::kExtension);
    ASSERT_THAT(names, testing::Contains("Sounds/Interface/Confirm"));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::vector<std::int16_t> samples = Synthesise(AudioClip::Load(name)->Recipe());
        double sum = 0;
        double energy = 0;
        int peak = 0;
        int steepest = 0;
        // Starts at 2 because each step is measured against the sample two places back, the
        // previous one of the same channel.
        for (std::size_t i = 2; i < samples.size(); ++i) {
            sum += samples[i];
            energy += samples[i] * samples[i];
            peak = std::max(peak, std::abs(samples[i]));
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 2]));
        }
        const auto count = static_cast<double>(samples.size());
        EXPECT_LT(peak, 0.95 * INT16_MAX);
        // The root mean square must pass about 655 of 32767, so a clip that is nearly silent
        // fails.
        EXPECT_GT(std::sqrt(energy / count), 0.02 * INT16_MAX);
        EXPECT_LT(std::abs(sum / count), 0.01 * INT16_MAX);
        EXPECT_LE(std::abs(samples[0] - samples[samples.size() - 2]), steepest / 2) << "where it ends or repeats";
    }
}

}  // namespace
}  // namespace hb
