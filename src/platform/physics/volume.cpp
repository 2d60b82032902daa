/*
 * Measures the signed gap between two volumes and builds the moving queries on that one measure.
 * GapTo has an exact path when either volume is a sphere and leaves the other pairs to Bullet.
 * Sweep calls GapTo again at each new position, and Raycast is the sweep of a sphere with no
 * radius.
 */
#include "platform/physics/volume.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>
#include <variant>

namespace hb {
namespace {

constexpr int kMostSweepSteps = 32;
// Least half side given to Bullet, so that a flat box still has some thickness.
constexpr float kThinnest = 0.001f;

using Shape = std::variant<btCapsuleShape, btBoxShape>;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

Shape ShapeOf(const Volume& volume) {
    if (volume.form == Volume::Form::Box)
        return Shape(std::in_place_type<btBoxShape>, ToBullet(glm::max(volume.halfSize, kThinnest)));
    // Bullet's capsule stands along y, as ours does, but takes the whole distance between the two
    // centres.
    return Shape(std::in_place_type<btCapsuleShape>, volume.radius, 2 * volume.halfSize.y);
}

// Poses are taken relative to `origin`, which keeps the numbers small and so precise far from the
// world's origin.
btTransform PoseOf(const Volume& volume, Vec3 origin) {
    const Quat& q = volume.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(volume.center - origin));
}

const btConvexShape* AsConvex(const Shape& shape) {
    return std::visit([](const btConvexShape& convex) { return &convex; }, shape);
}

/// Nearly every question involves a sphere, and has an exact answer far cheaper than the general search.
Volume::Gap GapOfSphere(Vec3 center, float radius, const Volume& other) {
    // In the other's own frame, clamping finds the nearest point of its core: the box, the
    // capsule's segment or the sphere's centre. A sphere of radius 0.5 whose centre is 3 to the
    // side of a capsule of radius 1 has a gap of 3 - 0.5 - 1 = 1.5.
    const Vec3 local = glm::conjugate(other.rotation) * (center - other.center);
    const Vec3 outside = local - glm::clamp(local, -other.halfSize, other.halfSize);
    const float distance = glm::length(outside);
    if (distance > 0) return {distance - radius - other.radius, other.rotation * (outside / distance)};

    // The centre lies in the core, so the way out is through the nearest face. Ties go to x, then
    // z; y is taken only when it is strictly the least.
    const Vec3 depth = other.halfSize - glm::abs(local);
    const int axis = depth.x <= depth.y && depth.x <= depth.z ? 0 : depth.z <= depth.y ? 2 : 1;
    Vec3 normal(0);
    normal[axis] = std::copysign(1.0f, local[axis]);
    return {-depth[axis] - radius - other.radius, other.rotation * normal};
}

}  // namespace

Vec3 Volume::Extent() const {
    if (form == Form::Sphere) return Vec3(radius);
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each turned half side adds its reach along every world axis. A box with half sides of 1,
    // turned 45 degrees about y, reaches 1.41 along x.
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
}

Volume::Gap Volume::GapTo(const Volume& other) const {
    if (form == Form::Sphere) return GapOfSphere(center, radius, other);
    if (other.form == Form::Sphere) {
        const Gap reversed = other.GapTo(*this);
        return {reversed.distance, -reversed.normal};
    }

    const Shape mine = ShapeOf(*this);
    const Shape theirs = ShapeOf(other);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(AsConvex(mine), AsConvex(theirs), &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = PoseOf(*this, center);
    input.m_transformB = PoseOf(other, center);
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    // The search gives no answer only for shapes that all but coincide.
    if (!result.m_hasResult) return {-kContactDistance, Vec3(1, 0, 0)};
    const btVector3& normal = result.m_normalOnBInWorld;
    return {result.m_distance, Vec3(normal.x(), normal.y(), normal.z())};
}

std::optional<float> Volume::Sweep(Vec3 motion, const Volume& other) const {
    // Both are convex, so each step can safely advance to the plane that separates them.
    Volume moved = *this;
    float share = 0;
    for (int step = 0; step < kMostSweepSteps; ++step) {
        const Gap gap = moved.GapTo(other);
        if (gap.distance <= kContactDistance) return share;
        const float approach = -glm::dot(motion, gap.normal);
        // Moving along or away from the separating plane, convex volumes can't meet.
        if (approach <= 0) break;
        // Aiming at half the contact distance lands inside the tolerance instead of creeping up to
        // it. With a motion of 10 straight at a wall 5 away, the share becomes 4.999 / 10, and the
        // next gap of 0.001 counts as touching.
        share += (gap.distance - kContactDistance / 2) / approach;
        if (share > 1) break;
        moved.center = center + motion * share;
    }
    return std::nullopt;
}

std::optional<float> Volume::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    // Nothing of the volume lies beyond this length, and it turns an unlimited cast into a finite
    // motion; infinity times a zero component would be NaN.
    const float length = std::min(maxDistance, glm::distance(origin, center) + glm::length(halfSize) + radius);
    const std::optional<float> share = Volume{.center = origin}.Sweep(direction * length, *this);
    // A share of 0 means that the origin was already touching or inside.
    if (!share || *share == 0) return std::nullopt;
    return *share * length;
}

}  // namespace hb
