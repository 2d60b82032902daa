/*
 * Steers a drone at constant speed in a horizontal plane by turning its velocity toward Target.
 * OnSpawn ties it to its own tank, with its attack and defence parts off. OnMovementUpdate follows
 * whatever Target holds at that moment, so a new one takes effect on the next step.
 */
#include "abilities/objects/saviour_drone.h"

#include <cmath>

#include "abilities/objects/drone_defense.h"
#include "abilities/objects/drone_offense.h"
#include "game/tank/interactable_tank.h"
#include "platform/physics/collider.h"
#include "platform/scene/bindings.h"

namespace hb {
namespace {

constexpr float kFlightHeight = 8;
constexpr float kAhead = 0.1f;

/// Turns one horizontal direction toward another by a share of the angle between them.
Vec3 TurnToward(Vec3 have, Vec3 want, float share) {
    if (SqrLength(have) == 0) return want;
    if (SqrLength(want) == 0) return have;
    return YawRotation(LerpAngle(YawOf(have), YawOf(want), share)) * kForward;
}

}  // namespace

void SaviourDrone::Describe(Bindings& bind) {
    HB_FIELDS(bind, droneDefense, droneOffense, collider, Speed, HomeFactor);
}

void SaviourDrone::OnSpawn() {
    Target = Instigator;
    if (droneDefense) droneDefense->SetEnabled(false);
    if (droneOffense) droneOffense->SetEnabled(false);
    if (collider) collider->SetEnabled(false);
    Speed = DefaultSpeed;
    HomeFactor = DefaultHomeFactor;
    const Vec3 home = Instigator->object->Position();
    // Points from the tank to where the drone was, so it must be worked out before SetPosition
    // moves the drone above the tank.
    velocity = DefaultSpeed * Normalized(Flat(object->Position() - home));
    object->SetPosition(home + kAhead * Normalized(Flat(Instigator->object->Forward())) + kUp * kFlightHeight);
}

void SaviourDrone::OnMovementUpdate() {
    const Vec3 at = object->Position();
    const Vec3 want = Target ? Normalized(Flat(Target->object->Position() - at)) : Vec3();
    const Vec3 have = Normalized(Flat(velocity));
    // The exponential keeps the turn rate independent of the frame rate: with a HomeFactor of 2,
    // 0.1 seconds closes 1 - e^-0.2, about 18% of the angle. Without a target the drone flies
    // straight on.
    velocity = Speed * TurnToward(have, want, 1 - std::exp(-HomeFactor * Time::Delta()));
    if (SqrLength(velocity) > 0) object->SetRotation(LookRotation(velocity));
    object->SetPosition(at + velocity * Time::Delta());
}

}  // namespace hb
