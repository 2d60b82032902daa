#include "tests/support/test_environment.h"

#include <cstdlib>

#include "platform/async/clock.h"
#include "platform/io/build_info.h"
#include "platform/io/content.h"
#include "platform/math/random.h"
#include "platform/scene/frame_loop.h"

namespace hb {

void PrepareTestEnvironment() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    Clock::UseVirtual();
    Random::Seed(1);
    Content::AddRoot(std::filesystem::path(BuildInfo::kSourceFolder) / "tests/content");
    // A frame measures the time since the one before, so this one lets the first real frame have its full length.
    FrameLoop::Step();
}

}  // namespace hb
