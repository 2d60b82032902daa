#pragma once

namespace hb {

/// What every test program sets up first: the virtual clock, a fixed seed, the tests' own content, and no display or
/// sound device.
void PrepareTestEnvironment();

}  // namespace hb
