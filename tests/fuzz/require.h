#pragma once

#include <fmt/core.h>

#include <cstdlib>

namespace hb {

/// A promise of the code under test. Breaking it stops the fuzzer, which keeps the input that did it.
inline void Require(bool condition, const char* promise) {
    if (condition) return;
    fmt::print(stderr, "Broken promise: {}\n", promise);
    std::abort();
}

}  // namespace hb
