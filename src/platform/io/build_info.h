#pragma once

namespace hb {

/// What the build was configured with.
struct BuildInfo {
    static const char* const kVersion;
    /// The checkout, under which content/ and standin/data/ are read and build/screenshots/ is written.
    static const char* const kSourceFolder;
};

}  // namespace hb
