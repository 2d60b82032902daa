/*
 * Gathers pushes into a velocity and a spin, which OnUpdate spends on the object's pose and lets
 * die away; Separate shifts the object directly and leaves both alone.
 */
#include "platform/physics/rigidbody.h"

#include "platform/scene/bindings.h"

namespace hb {
namespace {

constexpr float kRestingSpeed = 0.01f;

}  // namespace

void Rigidbody::SetKinematic(bool value) {
    isKinematic = value;
    if (!isKinematic) return;
    velocity = Vec3();
    degreesPerSecond = 0;
}

void Rigidbody::AddVelocityChange(Vec3 change, Vec3 worldPoint) {
    if (isKinematic || !IsFinite(change) || !IsFinite(worldPoint)) return;
    velocity += Flat(change);
    const Vec3 arm = Flat(worldPoint - object->TransformPoint(centerOfMass));
    // The floor of 1 keeps a push close to the centre from spinning the body wildly. An arm of (0,
    // 0, 2) and a change of (3, 0, 0) give 6 / 4 = 1.5 radians, or about 86 degrees, per second.
    if (spins) degreesPerSecond += Cross(arm, change).y / std::max(SqrLength(arm), 1.0f) * kRadToDeg;
}

void Rigidbody::Separate(Vec3 overlap) {
    if (isKinematic) return;
    const Vec3 position = object->Position();
    object->SetPosition(MoveTowards(position, position + Flat(overlap), separationSpeed * kFixedStepSeconds));
}

void Rigidbody::Describe(Bindings& bind) { HB_FIELDS(bind, isKinematic, drag, separationSpeed, spins, centerOfMass); }

void Rigidbody::OnUpdate() {
    // Exponential decay never quite reaches zero, so slow motion is cut off here, spin included.
    if (Length(velocity) < kRestingSpeed) {
        velocity = Vec3();
        degreesPerSecond = 0;
        return;
    }
    object->SetPosition(object->Position() + velocity * Time::Delta());
    if (spins) object->Rotate(kUp * degreesPerSecond * Time::Delta());
    // The exponential makes the decay independent of frame rate: two half frames keep as much as
    // one whole.
    const float kept = std::exp(-drag * Time::Delta());
    velocity *= kept;
    degreesPerSecond *= kept;
}

}  // namespace hb
