/*
 * Moves a flat cone over the ground in fixed steps and derives its width from the distance
 * covered. Fire resets the run and shows the object, each fixed step advances and rescales it, and
 * Deactivate hides it for the next launch.
 */
#include "abilities/objects/capture_projectile.h"

#include <cmath>

#include "abilities/catalogue/ability_capture.h"
#include "platform/physics/collider.h"
#include "platform/scene/bindings.h"

namespace hb {

void CaptureProjectile::Describe(Bindings& bind) { HB_FIELDS(bind, Ability, collider); }

void CaptureProjectile::Fire(Vec3 startLocation, Vec3 vel, float angle) {
    const Vec3 flat = Flat(vel);
    speed = Length(flat);
    object->SetPosition(startLocation);
    coneAngle = angle;
    velocity = flat;
    travelledDistance = 0;
    object->SetRotation(LookRotation(velocity));
    // Measured on the first launch only, and before the x-scale is set to 0 below; a later launch
    // would measure a cone that flight has already rescaled.
    if (initialConeSize == 0) {
        const float width = collider ? collider->Size().x : 1;
        initialConeSize = width * object->WorldScale().x;
        initialScaleX = object->LocalScale().x;
    }
    const Vec3 scale = object->LocalScale();
    object->SetLocalScale({0, scale.y, scale.z});
    object->SetActive(true);
}

// The base of a triangle whose tip is the starting point: at 90 degrees and 10 units travelled it
// is 2 * tan(45) * 10 = 20.
float CaptureProjectile::FrontWidth() const { return 2 * std::tan(coneAngle / 2 * kDegToRad) * travelledDistance; }

void CaptureProjectile::OnFixedUpdate() {
    travelledDistance += speed * Time::Delta();
    object->SetPosition(WithY(object->Position() + velocity * Time::Delta(), kHeight));
    // A cone without width cannot be scaled to one.
    if (initialConeSize <= 0) return;
    const Vec3 scale = object->LocalScale();
    // For a cone 4 wide at local x-scale 2, a front of 10 gives 10 * 2 / 4 = 5.
    object->SetLocalScale({FrontWidth() * initialScaleX / initialConeSize, scale.y, scale.z});
}

void CaptureProjectile::Deactivate() { object->SetActive(false); }

}  // namespace hb
