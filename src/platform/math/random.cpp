/*
 * Draws all numbers from one shared Mersenne Twister, so repeating a seeded run takes the same
 * calls in the same order.
 */
#include "platform/math/random.h"

#include <random>

namespace hb {
namespace {

// The standard distributions differ between libraries, so values are scaled here: a seed means the same everywhere.
std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

// Draws from the enclosing square or cube and starts over when the point lies outside, which keeps
// the density even.
template <class Vector>
Vector InsideUnitBall() {
    Vector point;
    do {
        for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = Random::Range(-1, 1);
    } while (SqrLength(point) > 1);
    return point;
}

}  // namespace

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

// The upper 24 bits fit a float exactly, so both 0 and 1 can occur.
float Random::Value() { return static_cast<float>(Generator()() >> 8) / 0xFFFFFF; }

float Random::Range(float from, float to) { return from + (to - from) * Value(); }

int Random::RangeInt(int from, int to) {
    // 64 bits hold even the widest span. RangeInt(5, 2) has span -3 and gives 5, 4 or 3.
    const std::int64_t span = std::int64_t{to} - from;
    if (span == 0) return from;
    const std::int64_t offset = static_cast<std::int64_t>(Generator()()) % std::abs(span);
    return static_cast<int>(span > 0 ? from + offset : from - offset);
}

Vec2 Random::InsideUnitCircle() { return InsideUnitBall<Vec2>(); }

Vec3 Random::InsideUnitSphere() { return InsideUnitBall<Vec3>(); }

Vec3 Random::OnUnitSphere() {
    const Vec3 direction = Normalized(InsideUnitSphere());
    return direction == Vec3() ? kUp : direction;
}

}  // namespace hb
