/*
 * Turns touches on the ground into orders for the local player's tank. A new touch casts the
 * selected ability, shoots at an enemy near the point or moves the tank, in that order of
 * preference. Only a move starts the continuous movement, which repeats the order at a fixed pace
 * while the same finger stays down. Everything stops as soon as the tank is dead, the match is not
 * controllable or the player has no control.
 */
#include "game/input/input_reciever_component.h"

#include "game/game_x.h"
#include "game/input/local_player.h"
#include "game/interactable/interactable_state.h"
#include "game/match/game_manager.h"
#include "game/tank/interactable_tank.h"
#include "game/tank/tank_move.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"
#include "presentation/hud/button_ability.h"

namespace hb {
namespace {

constexpr float kTapRayLength = 404;
constexpr LayerMask kGroundLayer = LayerBit(0);

bool IsMatchControllable() {
    return GameManager::Instance && HasAny(GameManager::Instance->bitGame, BitGame::IsControllable);
}

}  // namespace

std::optional<Vec3> InputRecieverComponent::GetClickWorldPosition(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(screenPoint), kTapRayLength, kGroundLayer);
    if (!hit) return std::nullopt;
    // The height of the hit is dropped before the offset is added, so the result does not follow
    // the relief of the ground.
    return Flat(hit->point) + GameX::hitOffset;
}

void InputRecieverComponent::OnUpdate() {
    if (!Extensions::IsAlive(tank) || !IsMatchControllable() || !GameX::localPlayerHasControl) {
        // The finger may lift unseen meanwhile, and the missed repeats must not pile up.
        EndContinuousMovement();
        return;
    }
    for (const Touch& touch : Input::Touches()) {
        // A tap that the interface held back, aimed at what the screen showed before, is no order to the tank.
        if (EventSystem::HeldBack(touch)) continue;
        if (touch.phase == TouchPhase::Began) {
            // Set before the click is handled, since that may start the movement. A second finger
            // can still give orders of its own, but it does not take over a movement that is under
            // way.
            if (!continuousMovement) continuousMovementTouchIndex = touch.fingerId;
            HandleClick(touch.position, false);
        } else if (touch.fingerId != continuousMovementTouchIndex) {
            continue;
        } else if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
            DoContinuousMovement(touch.position);
        } else {
            // Reached when the leading finger is lifted or its touch is cancelled.
            EndContinuousMovement();
        }
    }
}

void InputRecieverComponent::HandleClick(Vec2 screenPoint, bool rightClick) {
    if (LocalPlayer::IsControlSelected()) return;
    const std::optional<Vec3> point = GetClickWorldPosition(screenPoint);
    if (!point) return;

    if (LocalPlayer::IsAimingAtGround()) {
        if (rightClick) {
            ButtonAbility::ClearActiveButton();
        } else {
            ButtonAbility::activeButton->ClickedOnGround(*point);
        }
        return;
    }
    // Searches around the tapped point and not around the tank, so a tap close to an enemy counts
    // as a tap on it. The result 0 means that none was found.
    const std::uint8_t enemy = Interactable::GetClosestEnemyNidAtLocation(tank->team, *point, fuzzySelectRange,
                                                                          TypeInteractable::Targetable, false);
    if (enemy != 0) {
        Target(enemy, *point);
    } else {
        TryMoveToPoint(*point);
        StartContinuousMovement();
    }
}

void InputRecieverComponent::Target(std::uint8_t nid, Vec3 point) {
    tank->ShotTargetNid(nid);
    // A moving tank keeps its heading; only one that stands still is turned towards the point.
    if (tank->agent->Velocity() != Vec3()) return;
    const Vec3 offset = point - tank->object->Position();
    // The arguments are x, then z, because a yaw of 0 looks along +z: an offset of (1, 0, 0) gives
    // 90 degrees.
    tank->move->Click_Rotate(Extensions::ToCompressedInt(std::atan2(offset.x, offset.z) * kRadToDeg));
}

void InputRecieverComponent::StartContinuousMovement() {
    prevContinuousMovementTime = Time::Now();
    continuousMovement = true;
}

void InputRecieverComponent::DoContinuousMovement(Vec2 screenPoint) {
    if (!continuousMovement || EventSystem::IsPointerOverInterface()) return;
    if (Time::Now() < prevContinuousMovementTime + ContinuousMovementDelay) return;
    // Advanced by the delay and not set to the current time, so that late frames do not slow the
    // pace. After a start at 10 with a delay of 0.5, repeats fall due at 10.5 and 11, even if the
    // first runs at 10.6.
    prevContinuousMovementTime += ContinuousMovementDelay;
    if (const std::optional<Vec3> point = GetClickWorldPosition(screenPoint)) TryMoveToPoint(*point);
}

void InputRecieverComponent::TryMoveToPoint(Vec3 point) {
    const AreaMask areas = tank->agent->areaMask;
    std::optional<Vec3> goal = Navigation::SamplePosition(Flat(point), TankMove::kMeshReach, areas);
    // A point too far from the mesh, such as one beyond the arena's border, falls back to the
    // nearest edge, so the tank still heads that way.
    if (!goal) goal = Navigation::FindClosestEdge(Flat(point), areas);
    if (!goal) return;
    // The order carries the goal on the pose's quarter-unit grid, while the click marker below
    // gets the exact one.
    tank->move->Click_PointSet(Extensions::ToInt(*goal, 0));
    LocalPlayer::ClickAt(*goal);
}

}  // namespace hb
