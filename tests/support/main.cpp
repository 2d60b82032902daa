#include <gmock/gmock.h>

#include "tests/support/test_environment.h"

// Every test runs on the virtual clock with a fixed seed, without a display or a sound device.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    hb::PrepareTestEnvironment();
    return RUN_ALL_TESTS();
}
