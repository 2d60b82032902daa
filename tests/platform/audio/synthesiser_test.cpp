#include "platform/audio/synthesiser.h"

#include <gmock/gmock.h>

#include "platform/audio/audio_clip.h"
#include "platform/io/content.h"
#include "platform/io/records.h"

namespace hb {
namespace {

SoundRecipe Recipe(std::string_view text) { return ReadStrict<SoundRecipe>(Json::Parse(text)); }

/// How often the left channel rises through zero in one second of a clip.
int CyclesIn(const std::vector<std::int16_t>& samples, std::size_t second) {
    int cycles = 0;
    for (std::size_t i = second * kSampleRate + 1; i < (second + 1) * kSampleRate; ++i)
        cycles += samples.at(2 * i - 2) < 0 && samples.at(2 * i) >= 0;
    return cycles;
}

TEST(Synthesiser, PlaysAPatternInTuneAndInTime) {
    const auto samples = Synthesise(Recipe(R"({"tempo": 120, "length": 16, "voices": [
        {"notes": "A4:2 .:2 | C#5?:2 x:2", "pitch": 100, "play": ".x", "sustain": 1, "release": 0}]})"));
    ASSERT_EQ(samples.size(), 8U * 2 * kSampleRate);
    const int expected[] = {0, 0, 0, 0, 440, 0, 554, 100};
    for (std::size_t second = 0; second < 8; ++second) EXPECT_NEAR(CyclesIn(samples, second), expected[second], 2);
}

TEST(Synthesiser, SaysWhereAMistakeIs) {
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
        for (std::size_t i = 2; i < samples.size(); ++i) {
            sum += samples[i];
            energy += samples[i] * samples[i];
            peak = std::max(peak, std::abs(samples[i]));
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 2]));
        }
        const auto count = static_cast<double>(samples.size());
        EXPECT_LT(peak, 0.95 * INT16_MAX);
        EXPECT_GT(std::sqrt(energy / count), 0.02 * INT16_MAX);
        EXPECT_LT(std::abs(sum / count), 0.01 * INT16_MAX);
        EXPECT_LE(std::abs(samples[0] - samples[samples.size() - 2]), steepest / 2) << "where it ends or repeats";
    }
}

}  // namespace
}  // namespace hb
