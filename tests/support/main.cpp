#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/async/clock.h"
#include "platform/io/build_info.h"
#include "platform/io/content.h"
#include "platform/io/log.h"
#include "platform/math/random.h"
#include "platform/scene/frame_loop.h"

// Every test runs on the virtual clock with a fixed seed, without a display or a sound device.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    hb::Clock::UseVirtual();
    hb::Random::Seed(1);
    hb::Content::AddRoot(std::filesystem::path(hb::BuildInfo::kSourceFolder) / "tests/content");
    // A frame measures the time since the one before, so this one lets a test's first frame have its full length.
    hb::FrameLoop::Step();
    return RUN_ALL_TESTS();
}
