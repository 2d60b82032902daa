#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

namespace hb {

/// Array comparisons under which an empty array equals nothing, not even another empty one.
struct ToolBox {
    static bool ArrayShortEquals(std::span<const std::uint16_t> a, std::span<const std::uint16_t> b) {
        return !a.empty() && std::ranges::equal(a, b);
    }
    static bool ArrayByteEquals(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
        return !a.empty() && std::ranges::equal(a, b);
    }
};

}  // namespace hb
