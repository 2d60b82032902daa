#pragma once

#include "platform/math/math.h"

namespace hb {

/// An upright rectangle given by its bottom left corner and its size.
struct Region {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vec2 Origin() const { return {x, y}; }
    Vec2 Size() const { return {width, height}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    bool operator==(const Region&) const = default;
};

}  // namespace hb
