#pragma once

#include "platform/math/math.h"

namespace hb {

class Json;
struct ReadContext;

/// Distances inwards from the four edges of an area.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static Insets All(float distance) { return {distance, distance, distance, distance}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// Reads `all`, `[horizontal, vertical]` or `[left, top, right, bottom]`.
void FromJson(const Json& json, Insets& insets, ReadContext& context);

/// An upright rectangle given by two corners, y up.
struct Area {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return At({0.5f, 0.5f}); }
    /// The point at a fraction of the width and height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Empty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Area Inset(const Insets& by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }
    Area Moved(Vec2 by) const { return {min + by, max + by}; }
    /// The largest centred area inside this one with the shape of `size`.
    Area Fitting(Vec2 size) const {
        const Vec2 half = size * (glm::min(Size().x / size.x, Size().y / size.y) / 2);
        return {Center() - half, Center() + half};
    }

    bool operator==(const Area&) const = default;
};

/// A point of an area as a fraction of its size, which content may give by name.
struct Alignment {
    Vec2 fraction{0.5f, 0.5f};
};

/// Reads "center", "left", "top-right" and the like, or `[x, y]`.
void FromJson(const Json& json, Alignment& alignment, ReadContext& context);

}  // namespace hb
