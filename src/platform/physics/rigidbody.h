#pragma once

#include "platform/scene/component.h"

namespace hb {

/// Lets an object be pushed about. A body stays upright and at its height, and moves every frame rather than every
/// fixed step, so it needs no interpolation. Its pose is its object's: place and turn it there.
class Rigidbody : public Component {
public:
    /// Per second: how fast a push dies away.
    float drag = 10;
    /// How fast it is eased out of a solid collider. Below its driving speed, it can never be held up for good.
    float separationSpeed = 6;
    /// Whether a push that misses the centre of mass also turns it.
    bool spins = false;
    Vec3 centerOfMass;

    /// A kinematic body is moved by nothing but its transform.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value);
    Vec3 Velocity() const { return velocity; }
    void AddVelocityChange(Vec3 change, Vec3 worldPoint);
    /// Moves it, for one fixed step, out of something that it reaches into by `overlap`.
    void Separate(Vec3 overlap);

    void Describe(Bindings& bind) override;
    void OnUpdate() override;

private:
    bool isKinematic = false;
    Vec3 velocity;
    float degreesPerSecond = 0;
};

}  // namespace hb
