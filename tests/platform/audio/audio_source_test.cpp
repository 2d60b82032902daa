/*
 * Checks that audio sources keep time, mix at the right volume and stream long music, judged by
 * the samples that a device in memory mixes. Play drives clock, device and frame loop together and
 * returns a peak level, in which one tone at full volume counts as 1. The device prepares clips on
 * a thread of its own, so tests wait for a clip before they rely on hearing it. Clock, device and
 * volumes are shared by all sources and are put back after each test.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

#include "platform/audio/audio.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/synthesiser.h"
#include "platform/io/records.h"

namespace hb {
namespace {

// Must equal the level in the recipe of the tone below, or Play's results would no longer be
// multiples of one tone.
constexpr float kToneLevel = 0.2f;

class AudioSourceTest : public testing::Test {
protected:
    void SetUp() override {
        InstallAudio();
        source->clip = tone;
    }
    // Device, listener volume and time scale are global, so a test that changed them would
    // otherwise affect the next.
    void TearDown() override {
        FrameLoop::Shutdown();
        Audio::SetDevice(nullptr);
        Audio::SetListenerVolume(1);
        Time::SetScale(1);
    }

    /// Runs frames, and returns the peak of the last one as a multiple of the tone's own.
    static float Play(float seconds) {
        // A frame lasts 20 ms, a fiftieth of a second, and the factor 2 is for the two channels.
        // Without a device the samples stay zero and the result is 0.
        std::vector<std::int16_t> samples(2 * kSampleRate / 50);
        // Rounding keeps a float such as 0.02f, times 50, from falling just under 1 and running no
        // frame at all.
        for (long frame = 0; frame < std::lround(seconds * 50); ++frame) {
            Clock::Advance(20);
            if (Audio::Device()) Audio::Device()->Mix(samples);
            FrameLoop::Step();
        }
        return static_cast<float>(std::ranges::max(samples)) / INT16_MAX / kToneLevel;
    }
    void OpenDevice() const {
        Audio::SetDevice(AudioDevice::Open(AudioDevice::Output::Memory));
        ASSERT_TRUE(Audio::Device());
        while (!Audio::Device()->Prepare(tone)) std::this_thread::yield();
    }
    void ExpectToKeepTime() const {
        // At half time scale, 0.5 s of frames still move the clip from 0.5 to 1, so sound ignores
        // the scale. A paused second adds nothing.
        Time::SetScale(0.5f);
        source->SetTime(0.5f);
        source->Play();
        Play(0.5f);
        EXPECT_NEAR(source->Time(), 1, 0.03f);
        FrameLoop::SetPaused(true);
        Play(1);
        FrameLoop::SetPaused(false);
        // At double pitch 0.8 s of frames cover 1.6 s of clip: from 1 that makes 2.6, which wraps
        // to 0.6 in a clip of 2 s.
        source->pitch = 2;
        source->loop = true;
        Play(0.8f);
        EXPECT_NEAR(source->Time(), 0.6f, 0.06f);

        source->SetEnabled(false);
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_NEAR(source->Time(), 0.6f, 0.06f);
        source->SetEnabled(true);
        source->loop = false;
        // Play starts again from the beginning, not from the 0.6 left behind: 0.9 s at double
        // pitch reaches 1.8, still short of the end, and another 0.2 s passes it.
        source->Play();
        Play(0.9f);
        EXPECT_TRUE(source->IsPlaying());
        Play(0.2f);
        EXPECT_FALSE(source->IsPlaying());
    }

    AudioClipPtr tone = std::make_shared<AudioClip>(ReadStrict<SoundRecipe>(
        Json::Parse(R"({"level": 0.2, "length": 2, "voices": [{"pitch": 500, "length": 2, "sustain": 1}]})")));
    Ref<AudioSource> source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, KeepsTimeWithoutADevice) { ExpectToKeepTime(); }

TEST_F(AudioSourceTest, KeepsTimeWithADevice) {
    OpenDevice();
    ExpectToKeepTime();
}

// The tone lasts 2 s, so both shots sound through every check and the peaks follow the volumes
// alone: 1, then 2 for the pair, 1 at half listener volume, and 0.5 after -6 dB, which is about
// half again.
TEST_F(AudioSourceTest, OneShotsOverlapAndFollowEveryVolume) {
    OpenDevice();
    source->PlayOneShot(tone);
    EXPECT_NEAR(Play(0.1f), 1, 0.05f);
    source->PlayOneShot(tone);
    EXPECT_NEAR(Play(0.1f), 2, 0.05f);
    Audio::SetListenerVolume(0.5f);
    EXPECT_NEAR(Play(0.1f), 1, 0.05f);
    source->mixerParameter = "VolumeFX";
    Audio::SetMixerParameter("VolumeFX", -6);
    EXPECT_NEAR(Play(0.1f), 0.5f, 0.05f);

    // The listener is 200 above the source, beyond the range of 100, yet the level holds, so
    // height does not count as distance. Moved 100 sideways, the source is at the edge of its
    // range and silent.
    SceneObject::Create("Camera")->AddComponent<AudioListener>()->object->SetPosition({0, 200, 0});
    source->range = 100;
    EXPECT_NEAR(Play(0.1f), 0.5f, 0.05f);
    source->object->SetPosition({100, 0, 0});
    EXPECT_NEAR(Play(0.1f), 0, 0.01f);
}

TEST_F(AudioSourceTest, ChannelsComeBackAfterMoreSoundsThanTheDeviceHolds) {
    OpenDevice();
    for (int i = 0; i < 200; ++i) source->PlayOneShot(tone, 0.01f);
    Play(0.1f);
    // Deactivating the object has to stop its one-shots and free their channels, or the Play below
    // would find none and stay silent.
    source->object->SetActive(false);
    EXPECT_NEAR(Play(0.1f), 0, 0.01f);
    source->object->SetActive(true);
    source->Play();
    EXPECT_NEAR(Play(0.1f), 1, 0.05f);
}

/// Music is synthesised as it plays. It starts where it is asked to, keeps time, goes on across its seam when it
/// loops, and ends when it does not.
TEST_F(AudioSourceTest, LongClipsStreamWhileTheyPlay) {
    const auto music = std::make_shared<AudioClip>(ReadStrict<SoundRecipe>(Json::Parse(
        R"({"level": 0.2, "length": 12, "loop": true, "voices": [{"pitch": 300, "length": 12, "sustain": 1, "release": 0}]})")));
    // Guards the test's premise: a clip no longer than this limit would not be streamed.
    ASSERT_GT(music->Length(), AudioDevice::kLongestWholeClip);
    OpenDevice();
    while (!Audio::Device()->Prepare(music)) std::this_thread::yield();
    source->clip = music;
    source->loop = true;
    // Starting at 10.5 puts the seam at 12 inside the two seconds measured below, which end near
    // 0.5.
    source->SetTime(10.5f);
    source->Play();
    // The first pieces come from the synthesiser's thread, which is given a few times real time to keep ahead.
    const auto pace = [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); };
    // Runs one frame at a time until the music is heard. However many silent frames that takes,
    // the clip's time may be at most 0.1 s from where it was set.
    for (int frame = 0; frame < 500 && Play(0.02f) < 0.5f; ++frame) pace();
    const float started = source->Time();
    EXPECT_NEAR(started, 10.5f, 0.1f);
    // Starts above any expected peak, so the first frame replaces it.
    float lowest = 2;
    for (int frame = 0; frame < 100; ++frame) {
        lowest = std::min(lowest, Play(0.02f));
        pace();
    }
    EXPECT_GT(lowest, 0.8f) << "no gap, and the loop's seam is heard";
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), std::fmod(started + 2, 12.0f), 0.1f);

    source->loop = false;
    // One second is left, or 50 frames; the limit of 200 only keeps a failure from looping on.
    source->SetTime(11);
    for (int frame = 0; frame < 200 && source->IsPlaying(); ++frame) {
        Play(0.02f);
        pace();
    }
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NEAR(Play(0.1f), 0, 0.01f);
}

/// A piece of music that starts while another is having its first pass is heard at once, rather than when that pass
/// is done, as when the lounge's first piece begins while the second is still being prepared.
TEST_F(AudioSourceTest, MusicStartsWhileOtherMusicIsBeingPrepared) {
    const auto music = [](int seconds) {
        return std::make_shared<AudioClip>(ReadStrict<SoundRecipe>(Json::Parse(fmt::format(
            R"({{"level": 0.2, "length": {}, "loop": true, "echoTime": 0.4, "voices": [
                {{"wave": "saw", "notes": "A3+C4+E4 F3+A3+C4", "step": 0.25, "detune": 9, "echo": 0.4, "reverb": 0.5,
                  "sustain": 1, "release": 0}}]}})",
            seconds))));
    };
    // The second piece is twenty times as long, so its preparation lasts long enough to overlap
    // the start of the first.
    const AudioClipPtr first = music(12);
    const AudioClipPtr second = music(240);
    OpenDevice();
    while (!Audio::Device()->Prepare(first)) std::this_thread::yield();
    source->clip = first;
    source->loop = true;

    using Steady = std::chrono::steady_clock;
    const Steady::time_point start = Steady::now();
    // The first call sets the preparation going, and the calls in the loop ask whether it is done.
    Audio::Device()->Prepare(second);
    // Long enough for the synthesiser to be well into the second piece's first pass.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    source->Play();
    const auto pace = [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); };
    std::optional<Steady::duration> heard;
    std::optional<Steady::duration> prepared;
    for (int frame = 0; frame < 20000 && !(heard && prepared); ++frame) {
        // Once the first piece has been heard, no more frames are mixed and the loop only polls
        // for the second.
        if (!heard && Play(0.02f) > 0.3f) heard = Steady::now() - start;
        if (!prepared && Audio::Device()->Prepare(second)) prepared = Steady::now() - start;
        pace();
    }
    ASSERT_TRUE(heard && prepared);
    // The limit is relative to the other piece's preparation, so it does not depend on the speed
    // of the machine.
    EXPECT_LT(*heard * 3, *prepared) << "heard after " << std::chrono::duration<double>(*heard).count()
                                     << " s, the other piece prepared after "
                                     << std::chrono::duration<double>(*prepared).count() << " s";
}

}  // namespace
}  // namespace hb
