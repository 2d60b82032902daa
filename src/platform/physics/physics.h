#pragma once

#include <limits>
#include <optional>

#include "platform/physics/collider.h"
#include "platform/physics/contact_listener.h"
#include "platform/physics/rigidbody.h"

namespace hb {

struct RaycastHit {
    Vec3 point;
    float distance = 0;
    Ref<Collider> collider;
};

/// Casts against the enabled colliders, triggers included, where they stand now. A cast finds the nearest hit and
/// ignores a collider that it starts inside.
class Physics {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited,
                                             LayerMask layers = kAllLayers);
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited,
                                             LayerMask layers = kAllLayers) {
        return Raycast(ray.origin, ray.direction, maxDistance, layers);
    }
    static std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = kAllLayers) {
        return Raycast(from, to - from, Distance(from, to), layers);
    }
};

/// Registers the components, reads the layer matrix and joins the fixed step. Calling it again does nothing.
void InstallPhysics();

}  // namespace hb
