#pragma once

#include <optional>

#include "platform/math/math.h"

namespace hb {

/// A sphere, capsule or box placed in the world, and the geometric questions that physics asks of it.
struct Volume {
    enum class Form { Sphere, Capsule, Box };

    /// How two volumes lie to each other.
    struct Gap {
        float distance = 0;  ///< Negative when they overlap.
        Vec3 normal{0};      ///< The way in which the first must move to get away from the second.
    };

    /// This near counts as touching.
    static constexpr float kContactDistance = 0.002f;

    /// Half the size of the smallest axis-aligned box around it.
    Vec3 Extent() const;
    Gap GapTo(const Volume& other) const;
    /// The share of `motion`, from 0 to 1, after which it first touches a volume that stands still.
    std::optional<float> Sweep(Vec3 motion, const Volume& other) const;
    /// How far along a unit direction a ray enters it. A ray that starts inside misses.
    std::optional<float> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;

    Form form = Form::Sphere;
    Vec3 center{0};
    Quat rotation{1, 0, 0, 0};
    /// A box's half size, or (0, half the distance between a capsule's two centres, 0).
    Vec3 halfSize{0};
    float radius = 0;
};

}  // namespace hb
