#pragma once

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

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

/// A seed for a target whose first byte picks the reader: that byte, then the body.
inline void WriteSeed(const std::filesystem::path& folder, const std::string& name, uint8_t reader,
                      std::string_view body) {
    std::ofstream file(folder / name, std::ios::binary);
    file.put(static_cast<char>(reader)).write(body.data(), static_cast<std::streamsize>(body.size()));
}

using Reader = void (*)(std::string_view);

/// Hands the input, less its first byte, to the reader that the first byte picks.
inline void ToReaderPickedByFirstByte(std::span<const Reader> readers, const uint8_t* data, size_t size) {
    if (size == 0) return;
    readers[data[0] % readers.size()]({reinterpret_cast<const char*>(data) + 1, size - 1});
}

}  // namespace hb
