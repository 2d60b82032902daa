/*
 * Answers ray queries by trying the colliders that ContactTracker holds, and steps that tracker's
 * contacts in the frame loop's physics phase.
 */
#include "platform/physics/physics.h"

#include "platform/physics/contact_tracker.h"
#include "platform/scene/component_registry.h"

namespace hb {

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    // Comparing this way round also turns away a NaN distance, while infinity passes.
    if (!IsFinite(origin) || !IsFinite(direction) || !(maxDistance > 0)) return std::nullopt;
    direction = Normalized(direction);
    std::optional<RaycastHit> nearest;
    for (const Ref<Collider>& collider : ContactTracker::Instance().Colliders()) {
        if (!(layers & LayerBit(collider->object->Layer()))) continue;
        if (const std::optional<float> distance = collider->WorldVolume().Raycast(origin, direction, maxDistance)) {
            // A later collider is searched only up to the nearest hit so far, so its hit can
            // replace that one without a comparison.
            maxDistance = *distance;
            nearest = {origin + direction * *distance, *distance, collider};
        }
    }
    return nearest;
}

void InstallPhysics() {
    static bool installed = false;
    if (std::exchange(installed, true)) return;
    ComponentRegistry::Add<SphereCollider, CapsuleCollider, BoxCollider, Rigidbody>();
    // The matrix is read once, here, and kept in the callback.
    FrameLoop::Subscribe(FramePhase::Physics,
                         [matrix = LayerMatrix::Load()] { ContactTracker::Instance().Step(matrix); });
}

}  // namespace hb
