#pragma once

#include <algorithm>
#include <string_view>

namespace hb::standin {

inline constexpr const char* kPlayerNameRule =
    "A name has 3 to 16 plain letters, digits or punctuation marks, and no blank at either end.";

/// Names are 7-bit text because the coordinator's protocol carries nothing else.
inline bool IsPlayerName(std::string_view name) {
    constexpr size_t kShortest = 3;
    constexpr size_t kLongest = 16;
    return name.size() >= kShortest && name.size() <= kLongest && name.front() != ' ' && name.back() != ' ' &&
           std::ranges::all_of(name, [](char c) { return c >= ' ' && c <= '~' && c != '<' && c != '>'; });
}

}  // namespace hb::standin
