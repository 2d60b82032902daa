#pragma once

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

namespace hb {

/// A promise of the code under test. Breaking it stops the fuzzer, which keeps the input that did it.
inline void Require(bool condition, const char* promise) {
    if (condition) return;
    fmt::print(stderr, "Broken promise: {}\n", promise);
    std::abort();
}

/// With HULLBREAK_FUZZ_SEEDS=<folder> set, the target writes its seeds into the folder and the program stops.
template <class Write>
void WriteSeedsIfAsked(Write write) {
    const char* folder = std::getenv("HULLBREAK_FUZZ_SEEDS");
    if (!folder) return;
    write(std::filesystem::path(folder));
    std::exit(0);
}

}  // namespace hb
