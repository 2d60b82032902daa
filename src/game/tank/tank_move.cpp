/*
 * Advances a tank's motion frame by frame. Path driving is left to the navigation agent, while the
 * transit, the spin and the slide write the object's pose themselves. Their start methods mostly
 * store state, and OnUpdate then moves the active motions along while the game runs. The transit
 * and the spin each keep a modifier on the tank, which must be released when they end. One
 * multiplier attribute feeds the agent's speed, and the authority broadcasts its changes.
 */
#include "game/tank/tank_move.h"

#include "core/logging/debug.h"
#include "game/interactable/interactable_state.h"
#include "game/match/game_manager.h"
#include "game/tank/interactable_tank.h"
#include "platform/math/smoothing.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/render/animation/animator.h"
#include "platform/scene/bindings.h"
#include "platform/text/vector_text.h"
#include "presentation/appearance/appearance.h"

namespace hb {
namespace {

/// A path or a transit is over this near to its end.
constexpr float kArrivalDistance = 1;
/// Per second: how fast a transit closes in on its goal, and a slide on the direction of travel.
constexpr float kTransitRate = 12;
constexpr float kSlideSteerRate = 1;
/// Below this squared speed the tank's own driving does not steer a slide.
constexpr float kSlideSteerThreshold = 0.1f;

}  // namespace

void TankMove::Describe(Bindings& bind) {
    HB_FIELDS(bind, tank, agent, speed, MinimumSpeed, MaximumSpeed, MinimumAngularSpeed, AngularSpeedFactor,
              MaximumAngularSpeed, SlideSpeed);
}

void TankMove::OnCreate() {
    // Must be set before the subscription below: it also selects what SpeedMultiplier reads and
    // who may end a slide on its own.
    isServer = GameManager::onBoarding;
    agent->speed = std::clamp(speed, MinimumSpeed, MaximumSpeed);
    if (isServer) speedMultiplierAttribute.OnValueChanged.Add(this, &TankMove::SpeedUpdate);
}

void TankMove::OnUpdate() {
    if (GameManager::isGameRunning) {
        if (inTransit) UpdateTransit();
        if (spinning) UpdateSpin();
        if (isSliding) UpdateSlide();
    }
    // Stands outside the running check, so a path still ends when the game is not running.
    StopOnArrival();
}

bool TankMove::IsOnWalkplate(Vec3 point, AreaMask areaMask) {
    return Navigation::SamplePosition(point, kMeshReach, areaMask).has_value();
}

void TankMove::PlayAnimation(const std::string& state) {
    if (tank->animator) tank->animator->Play(state);
}

// Driving.

void TankMove::MoveTo(std::int32_t packed) { MoveTo(Extensions::ToVector(packed)); }

void TankMove::MoveTo(Vec3 destination) {
    if (!Extensions::IsAlive(tank) || Extensions::IsStuck(tank) || !agent || !agent->IsEnabled()) return;
    // Sampled before the path is reset, so that a tank redirected while rolling does not replay
    // its start animation.
    const bool atRest = agent->Velocity() == Vec3();
    agent->ResetPath();
    // The turn rate is set once per order, from the angle between the present yaw and the
    // destination.
    if (!tank->controlledExternal) {
        UpdateAngularSpeed(DeltaAngle(object->Yaw(), YawOf(destination - object->Position())));
    }
    if (atRest) PlayAnimation("Start");
    tank->StopRotating();
    agent->SetDestination(destination);
    agent->updateRotation = true;
}

void TankMove::StopOnArrival() {
    if (!agent->IsEnabled() || !agent->HasPath() || inTransit) return;
    // A stuck tank drops its path at once, however far it still has to go.
    if (!Extensions::IsStuck(tank) && agent->RemainingDistance() >= kArrivalDistance) return;
    agent->ResetPath();
    // A wreck stays a wreck.
    if (!Extensions::IsDead(tank)) PlayAnimation("Stop");
}

void TankMove::PerformFullStop() {
    tank->StopRotating();
    agent->ResetPath();
}

void TankMove::Set_Location(std::int32_t value) {
    const Vec3 point = Extensions::ToVector(value);
    if (!agent->IsEnabled()) {
        // Without an enabled agent, 0 means no location and leaves the tank where it is. An
        // enabled agent has to be warped instead, which can fail.
        if (value != 0) object->SetPosition(point);
    } else if (!agent->Warp(point)) {
        Debug::LogError(fmt::format("Could not warp agent to [{} ]", ToText(point)));
    }
}

void TankMove::RotateTowards(float angle) { tank->OnRotateToAngle(angle); }

void TankMove::UpdateAngularSpeed(float angleDifference) {
    float turn = std::fmod(angleDifference, 360.0f);
    // The game server's rule, although the shortest turn would be `turn - 360`.
    if (turn > 180) turn = 180 - turn;
    // Squaring drops the sign, so left and right turns are equally fast. With the default values a
    // turn of 90 degrees gives 0.1 * 90 * 90 = 810 degrees per second, while 5 degrees gives 2.5
    // and is raised to 10.
    agent->angularSpeed = std::clamp(AngularSpeedFactor * turn * turn, MinimumAngularSpeed, MaximumAngularSpeed);
}

// Speed.

float TankMove::SpeedMultiplier() const {
    // The authority sends the finished product, which a client stores as its base value. Reading
    // the client's own modifiers as well would count a buff twice.
    return isServer ? speedMultiplierAttribute.Value() : speedMultiplierAttribute.BaseValue();
}

void TankMove::SetSpeedMultiplier(float value) {
    // A repeated value returns early, so it does not restart the stop animation.
    if (!std::isfinite(value) || SpeedMultiplier() == value) return;
    speedMultiplierAttribute.SetBaseValue(value);
    if (tank->appearance) tank->appearance->SpeedTails(SpeedMultiplier() > 1);
    if (SpeedMultiplier() == 0) PlayAnimation("Stop");
    agent->speed = speed * SpeedMultiplier();
}

void TankMove::SpeedUpdate() {
    // Clients get the total rather than the single modifiers, so each change of the attribute
    // needs its own message.
    Server_SetSpeedMultiplier(SpeedMultiplier());
    agent->speed = std::clamp(speed * SpeedMultiplier(), MinimumSpeed, MaximumSpeed);
}

// The transit.

void TankMove::TransitToPosition(Vec3 point) {
    agent->ResetPath();
    // The new hold comes first, so that the agent does not wake up between two transits.
    std::exchange(transitNavEnabledRef, tank->NavEnabled.Add(false)).Remove();
    tank->appearance->SpeedTails(true);
    inTransitPosition = point;
    // A goal straight above or below, or at the tank itself, has no horizontal direction; the tank
    // then keeps its facing.
    if (const Vec3 direction = Normalized(Flat(point - object->Position())); direction != Vec3()) {
        object->SetRotation(LookRotation(direction));
    }
    inTransit = true;
}

void TankMove::UpdateTransit() {
    if (Distance(object->Position(), inTransitPosition) < kArrivalDistance || Extensions::IsDead(tank)) {
        EndTransit();
    } else {
        // Each step covers a share of the distance that is left, so the glide slows near its goal.
        // The arrival distance ends it there instead of waiting for an exact match.
        object->SetPosition(Lerp(object->Position(), inTransitPosition, SmoothingWeight(kTransitRate, Time::Delta())));
    }
}

void TankMove::EndTransit() {
    inTransit = false;
    // Releases this transit's hold on the agent and empties the member, so that the same hold is
    // not removed twice.
    std::exchange(transitNavEnabledRef, {}).Remove();
    // The glide runs straight and ignores the mesh, so it may end beside it. The tank is put on
    // the nearest mesh point within kMeshReach, or stays where it is if there is none.
    if (const auto point = Navigation::SamplePosition(object->Position(), kMeshReach, agent->areaMask)) {
        object->SetPosition(*point);
    } else {
        Debug::LogWarning("Tank possibly stuck after transit");
    }
    // The tails also stand for a speed buff, so they stay on while one is active.
    if (SpeedMultiplier() <= 1) tank->appearance->SpeedTails(false);
    inTransitPosition = {};
}

// The spin.

void TankMove::StartSpin(float angleAmount, float spinTime) {
    if (spinning || !std::isfinite(spinTime) || spinTime <= 0) return;
    const float decay = std::exp(-spinTime);
    // The two constants make the offset spinA * e^-t + spinB equal angleAmount at the start and 0
    // at spinTime. For 360 degrees and a decay of 0.5, spinB is -360 and spinA is 720: the offset
    // starts at 720 - 360 = 360 and ends at 720 * 0.5 - 360 = 0.
    spinB = decay * angleAmount / (decay - 1);
    spinA = angleAmount - spinB;
    // Also the case for a time so short that the decay rounds to 1.
    if (!std::isfinite(spinA)) return;

    // Taken only after the checks above, so an ignored spin leaves no hold behind.
    spinPhasingRef = tank->Phasing.Add(true);
    spinning = true;
    spinStartAngle = object->Yaw();
    spinStartTime = Time::Now();
    spinDuration = spinTime;
}

void TankMove::UpdateSpin() {
    const float elapsed = Time::Now() - spinStartTime;
    if (elapsed > spinDuration || Extensions::IsDead(tank)) {
        EndSpin();
    } else {
        // Computed from the start yaw and not added to the last frame's, so frame times cause no
        // drift.
        object->SetYaw(spinStartAngle + spinA * std::exp(-elapsed) + spinB);
    }
}

void TankMove::EndSpin() {
    spinning = false;
    std::exchange(spinPhasingRef, {}).Remove();
}

// The slide.

void TankMove::StartSliding(Vec3 direction) {
    slideDirection = Normalized(direction);
    isSliding = true;
}

void TankMove::UpdateSlide() {
    if (!Extensions::IsAlive(tank) || Extensions::IsStuck(tank)) {
        // A client only pauses, and slides on if the tank recovers before StopSliding is called.
        if (isServer) isSliding = false;
        return;
    }
    if (const Vec3 velocity = agent->Velocity(); SqrLength(velocity) > kSlideSteerThreshold) {
        const float weight = SmoothingWeight(kSlideSteerRate, Time::Delta());
        // Only the yaw is blended, so a steered slide becomes horizontal whatever direction it
        // began with.
        slideDirection = YawRotation(LerpAngle(YawOf(slideDirection), YawOf(velocity), weight)) * kForward;
    }
    object->SetPosition(object->Position() + slideDirection * SlideSpeed * Time::Delta());
}

}  // namespace hb
