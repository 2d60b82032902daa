/*
 * Carries out drive, turn and stop orders on the server's tanks while clients act on the same
 * orders. Drive and Turn set the goal and turning speed and send the order; StepDriving then moves
 * the tank by one fixed step and decides when SendCorrection is due. Goals pass through the packed
 * pose first, so that the server aims at the rounded point or yaw that clients receive.
 */
#include "standin/match/driving.h"

#include "platform/async/clock.h"

namespace hb::standin {
namespace {

constexpr float kArrivalDistance = 1;
constexpr float kCorrectionInterval = 5;

/// Tanks take sharp turns faster than gentle ones.
float TurnRate(float degrees) { return std::clamp(0.1F * degrees * degrees, 10.0F, 10000.0F); }

}  // namespace

void Drive(World& world, Tank& tank, Vec3 destination) {
    const int32_t pose = PackPose(destination);
    if (tank.Has(state::kCannotMove) || !tank.follower.SetDestination(PositionOf(pose))) return;
    // The rate is fixed here, from the turn as it stands when the order comes: 90 degrees off
    // gives 810 degrees a second, 5 degrees off the minimum of 10.
    tank.follower.angularSpeed = TurnRate(DeltaAngle(tank.yaw, YawOf(PositionOf(pose) - tank.position)));
    tank.wantedYaw.reset();
    world.Send(Command::Move(MoveKind::Drive, pose, tank.nid));
}

void Turn(World& world, Tank& tank, float yaw) {
    if (tank.Has(state::kCannotMove)) return;
    const int32_t pose = PackPose({}, yaw);
    tank.wantedYaw = YawOfPose(pose);
    tank.follower.angularSpeed = TurnRate(DeltaAngle(tank.yaw, *tank.wantedYaw));
    world.Send(Command::Move(MoveKind::Rotate, pose, tank.nid));
}

void Stop(World& world, Tank& tank) {
    tank.follower.ResetPath();
    tank.wantedYaw.reset();
    // The exclusive or flips the bit, so that each stop changes the tank's bits, even one straight
    // after another.
    world.SetBits(tank, tank.bits ^ state::kFullStop);
}

void Teleport(World& world, Tank& tank, Vec3 point) {
    tank.follower.Warp(point, PathFollower::kRescueReach);
    tank.position = tank.follower.Position();
    SendCorrection(world, tank);
}

void StepDriving(World& world, Tank& tank) {
    PathFollower& follower = tank.follower;
    // Read before the path can be dropped below, so that a tank in play still sends a last
    // correction in the step in which it arrives or loses the power to move.
    const bool wasDriving = follower.HasPath();
    if (tank.Has(state::kCannotMove) || follower.RemainingDistance() < kArrivalDistance) follower.ResetPath();
    if (!tank.IsInPlay()) return;

    follower.Advance(kFixedStepSeconds);
    if (tank.wantedYaw) {
        follower.yaw +=
            MoveTowards(0, DeltaAngle(follower.yaw, *tank.wantedYaw), follower.angularSpeed * kFixedStepSeconds);
    }
    tank.position = follower.Position();
    tank.yaw = Repeat(follower.yaw, 360);

    if (wasDriving && (!follower.HasPath() || world.now >= tank.nextCorrection)) SendCorrection(world, tank);
    // Idle steps keep pushing the time ahead, so a new drive gets its first periodic correction
    // about five seconds after it starts, not at once.
    if (!wasDriving) tank.nextCorrection = world.now + kCorrectionInterval;
}

void SendCorrection(World& world, Tank& tank) {
    tank.nextCorrection = world.now + kCorrectionInterval;
    // Packing rounds down; half a grid step makes it round to the nearest point.
    const int32_t pose = PackPose(tank.position + Vec3(0.125F));
    world.Send(
        {CommandId::Correction,
         Payload().Write<uint8_t>(tank.nid).Write<int32_t>(pose).Write<float>(tank.yaw).Write<float>(tank.health)});
    // A correction makes a client forget the tank's path.
    if (tank.follower.HasPath()) Drive(world, tank, tank.follower.Destination());
}

}  // namespace hb::standin
