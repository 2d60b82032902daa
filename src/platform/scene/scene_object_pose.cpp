/*
 * Stores the local pose and derives the world pose from it on demand. World setters convert into
 * the parent's space and end in the local setters, which mark the cached world pose of the subtree
 * stale. The next read recomputes it, refreshing stale ancestors first, so a fresh object never
 * has a stale one above it.
 */
#include "platform/scene/component.h"

namespace hb {

void SceneObject::SetLocalPosition(Vec3 value) {
    if (value == localPosition || !IsFinite(value)) return;
    localPosition = value;
    InvalidateWorld();
}

void SceneObject::SetLocalRotation(Quat value) {
    // One NaN or infinite part makes the dot product non-finite, so a single test covers all four.
    if (value == localRotation || !std::isfinite(glm::dot(value, value))) return;
    localRotation = glm::normalize(value);
    InvalidateWorld();
}

void SceneObject::SetLocalScale(Vec3 value) {
    if (value == localScale || !IsFinite(value)) return;
    localScale = value;
    InvalidateWorld();
}

void SceneObject::SetPosition(Vec3 value) {
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(value) : value);
}

void SceneObject::SetRotation(Quat value) {
    SetLocalRotation(parent != nullptr ? Inverse(parent->Rotation()) * value : value);
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // Rotates the offset from `point`: (2, 0, 0) turned by 180 degrees about the y axis through
    // the origin lands at (-2, 0, 0).
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3()) SetRotation(LookRotation(direction, up));
}

Vec3 SceneObject::InverseTransformPoint(Vec3 point) const {
    // Undoes the ancestors from the root down, then this object's position, rotation and scale in
    // that order. With position 10 and scale 2, a point at 14 becomes (14 - 10) / 2 = 2.
    if (parent != nullptr) point = parent->InverseTransformPoint(point);
    point = Inverse(localRotation) * (point - localPosition);
    // An axis scaled to nothing has no inverse; everything on it is at 0.
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale[axis] != 0 ? point[axis] / localScale[axis] : 0;
    return point;
}

void SceneObject::ComputeWorld() const {
    // The old version is read before the assignment replaces it, so the count goes on.
    world = {ComposeMatrix(localPosition, localRotation, localScale), localRotation, localScale, world.version + 1};
    if (parent != nullptr) {
        const WorldPose& above = parent->World();
        world.matrix = above.matrix * world.matrix;
        world.rotation = above.rotation * localRotation;
        world.scale *= above.scale;
    }
    worldStale = false;
}

// Everything below a stale object is stale already, so moving it twice in a frame walks its subtree once.
void SceneObject::InvalidateWorld() {
    if (worldStale) return;
    worldStale = true;
    for (const auto& child : children) child->InvalidateWorld();
}

}  // namespace hb
