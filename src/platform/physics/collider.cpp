/*
 * Turns a collider's local shape into a world-space `Volume` for the contact tracker, which it
 * joins when enabled and leaves when disabled. `WorldVolume` caches the result and works it out
 * again when a setter has marked it stale or the object's pose version has moved on.
 */
#include "platform/physics/collider.h"

#include "platform/physics/contact_tracker.h"
#include "platform/physics/layer_matrix.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/bindings.h"

namespace hb {

void Collider::SetCenter(Vec3 value) {
    if (!IsFinite(value)) return;
    center = value;
    volumeStale = true;
}

Ref<Rigidbody> Collider::AttachedRigidbody() const { return object->GetComponentInParent<Rigidbody>(); }

const Volume& Collider::WorldVolume() {
    const SceneObject& owner = *object;
    if (volumeStale || poseVersion != owner.PoseVersion()) {
        // A mirrored object has a negative scale, which must not give a negative size.
        volume = Scaled(glm::abs(owner.WorldScale()));
        volume.center = owner.TransformPoint(center);
        volume.rotation = owner.Rotation();
        poseVersion = owner.PoseVersion();
        volumeStale = false;
    }
    return volume;
}

void Collider::Describe(Bindings& bind) {
    // The mask passes through a `LayerList` so that content can name layers by number. It is
    // copied back afterwards, which keeps the old mask if the binding leaves the list alone.
    LayerList ignores{ignoredLayers};
    HB_FIELDS(bind, isTrigger, center, ignores);
    ignoredLayers = ignores.mask;
}

void Collider::OnEnable() { ContactTracker::Instance().Add(*this); }

void Collider::OnDisable() { ContactTracker::Instance().Remove(*this); }

void Collider::Resize(float& dimension, float value) {
    if (!std::isfinite(value) || value < 0) return;
    dimension = value;
    volumeStale = true;
}

void SphereCollider::Describe(Bindings& bind) {
    Collider::Describe(bind);
    HB_FIELDS(bind, radius);
}

Volume SphereCollider::Scaled(Vec3 scale) const {
    return {.form = Volume::Form::Sphere, .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Bindings& bind) {
    Collider::Describe(bind);
    HB_FIELDS(bind, radius, height);
}

Volume CapsuleCollider::Scaled(Vec3 scale) const {
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    // Half the height less one cap. Height 2 and radius 0.5 leave 0.5 on either side of the
    // centre; height 1 leaves 0, and the capsule becomes a sphere.
    const float halfShaft = height * scale.y / 2 - scaledRadius;
    if (halfShaft <= 0) return {.form = Volume::Form::Sphere, .radius = scaledRadius};
    return {.form = Volume::Form::Capsule, .halfSize = kUp * halfShaft, .radius = scaledRadius};
}

void BoxCollider::SetSize(Vec3 value) {
    if (!IsFinite(value)) return;
    // Each axis is judged by itself: (2, -1, 3) sets x and z and leaves y as it was.
    for (int axis = 0; axis < 3; ++axis) Resize(size[axis], value[axis]);
}

void BoxCollider::Describe(Bindings& bind) {
    Collider::Describe(bind);
    HB_FIELDS(bind, size);
}

Volume BoxCollider::Scaled(Vec3 scale) const {
    return {.form = Volume::Form::Box, .halfSize = glm::abs(size) * scale / 2.0f};
}

}  // namespace hb
