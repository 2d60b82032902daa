/*
 * Drives the match camera through three states: the opening orbit, following a target, and a
 * temporary travel that takes precedence over following. `Setup` binds the tank and works out the
 * team's yaw, but the follow pose waits until tanks can drive, so `CameraSetup` runs either from
 * there or from a later `OnLateUpdate`. The static calls change the state of the one instance, and
 * `OnLateUpdate` moves the camera accordingly. `Reset` clears the state for the next match.
 */
#include "presentation/camera/camera_manager.h"

#include "core/logging/debug.h"
#include "game/game_x.h"
#include "game/match/game_manager.h"
#include "game/tank/interactable_tank.h"
#include "platform/render/camera_filter.h"
#include "platform/scene/bindings.h"
#include "presentation/hud/health_bar_manager.h"
#include "presentation/hud/mini_map.h"

namespace hb {
namespace {

/// The opening orbit starts here, counted from the camera's usual height.
constexpr Vec3 kOrbitStart{252, 23, 252};
constexpr Vec3 kOrbitFocus{0, 37, 0};
constexpr float kPitch = 73;
/// These two are for yaw 0, and turn with the team.
constexpr Vec3 kFollowOffset{0, 0, -42};
constexpr Vec3 kTapOffset{0, 0, -3};
constexpr Vec3 kJumpOffset{0, 0, -35};

constexpr int kFewestTeams = 2;
/// Where the minimap lies in arenas for two, three and four teams.
constexpr std::array kMiniMapPlaces{Vec2{-80, -182}, Vec2{-110, -139}, Vec2{-120, -180}};

// Without a match manager the answer is no, which keeps the camera out of the follow pose.
bool TanksCanDrive() {
    return GameManager::Instance && HasAny(GameManager::Instance->bitGame, BitGame::IsControllable);
}

}  // namespace

void CameraManager::Describe(Bindings& bind) {
    HB_FIELDS(bind, cameraTransform, filterGrayScale, filterEarthQuake, filterArcadeScene, movementSpeed,
              rotationSpeed);
    HB_ACTIONS(bind, HideGame);
}

void CameraManager::OnCreate() {
    Instance = this;
    // Must be read before `Reset` moves the camera up to the orbit. With a height of 60 the orbit
    // starts at 83, and following returns to 60.
    cameraHeight = cameraTransform->Position().y;
    object->KeepAcrossLoads();
}

void CameraManager::OnStart() {
    FX_Terminated(false);
    FX_EarthQuake(false);
    HideGame();
    Reset();
}

void CameraManager::GameSetActive(bool on) {
    if (Instance) Instance->cameraTransform->SetActive(on);
}

void CameraManager::Reset() {
    if (!Instance) return;
    CameraManager& self = *Instance;
    self.angle = kDefaultYaw;
    // Clearing `yeah` lets the orbit turn again and makes the next match set its follow pose
    // afresh. The followed object is kept until `Setup` or `FollowTransform` replaces it.
    self.isCameraTraveling = self.isGameActiveAndCameraSetup = self.yeah = false;
    self.cameraTransform->SetPosition(kOrbitStart + kUp * self.cameraHeight);
    self.cameraTransform->LookAt(kOrbitFocus);
}

void CameraManager::Setup(InteractableTank* tank, TypeTeam team) {
    if (!Instance) return;
    Instance->tankTransform = tank->object;
    // Comes before `CameraSetup` and the hit offset, as both are turned by the yaw found here.
    Instance->FaceAwayFromHome(team);
    Instance->isGameActiveAndCameraSetup = true;
    if (TanksCanDrive()) Instance->CameraSetup();
    GameX::hitOffset = YawRotation(Instance->angle) * kTapOffset;
}

void CameraManager::FaceAwayFromHome(TypeTeam team) {
    const int teams = GameManager::arena.teams;
    // The upper bound also guards the minimap table below, which is indexed by the team count less
    // two and so needs a place for each count up to the size of `kTeams`.
    if (teams < kFewestTeams || teams > std::ssize(kTeams)) {
        Debug::LogWarning("SpawnC or SpawnB was not found!");
        return;
    }
    // The homes lie evenly round the centre, in team order.
    const auto seat = std::ranges::find(kTeams, team) - kTeams.begin();
    // With three teams the second gets 90 + 120 = 210 degrees; with four the last gets 90 + 270 =
    // 360, which wraps to 0. A team that has no seat in this arena leaves the yaw as it was,
    // though the minimap is still placed.
    if (seat < teams) angle = Repeat(kDefaultYaw + static_cast<float>(360 * seat / teams), 360);
    const Vec2 place = kMiniMapPlaces[static_cast<size_t>(teams - kFewestTeams)];
    MiniMap::SetOrientation(place.x, place.y, angle);
}

void CameraManager::CameraSetup() {
    yeah = true;
    const Vec3 offset = YawRotation(angle) * kFollowOffset;
    cameraPositionX = offset.x;
    cameraPositionZ = offset.z;
    // `Behind` reads the two offsets just stored, so they have to be set first. The pose is taken
    // for the arena's centre.
    cameraTransform->SetPosition(Behind({}));
    cameraTransform->SetEulerAngles({kPitch, angle, 0});
    // Saved before the jump to the tank, so what `FromMemory` restores is the view of the centre,
    // unless `ToMemory` is called again.
    ToMemory();
    if (tankTransform) CameraToPosition(tankTransform->Position());
    HealthBarManager::UpdateAll();
    HealthBarManager::SetActiveAll(true);
}

void CameraManager::OnLateUpdate() {
    // Once the follow pose has been set, a phase in which tanks cannot drive holds the camera
    // still instead of resuming the orbit. Travel pauses as well.
    if (!cameraTransform->IsActive() || !isGameActiveAndCameraSetup || !TanksCanDrive()) {
        if (!yeah) cameraTransform->RotateAround({}, kUp, Time::Delta() * rotationSpeed);
        return;
    }
    // Catches a `Setup` that came before tanks could drive. Following then starts in this same
    // frame.
    if (!yeah) CameraSetup();
    if (isCameraTraveling) {
        ContinueTravel();
    } else if (tankTransform) {
        cameraTransform->SetPosition(Behind(tankTransform->Position()));
    }
}

void CameraManager::ContinueTravel() {
    // This orbit has no end of its own; it goes on until `FromMemory`, `Reset` or another travel
    // call.
    if (index == Travel::AroundPosition) {
        cameraTransform->RotateAround(position, kUp, Time::Delta() * rotationSpeed);
        return;
    }
    // If the followed object is gone, the camera heads for the last point given to a travel call
    // instead.
    const bool follows = index == Travel::AfterTank && tankTransform;
    const Vec3 goal = follows ? Behind(tankTransform->Position()) : WithY(position, cameraHeight);
    // Covers a share of what is left, so the camera slows as it nears the goal: at speed 3 and a
    // frame of 0.02 seconds it goes 6 of the remaining 100 units, then 6% of 94.
    cameraTransform->SetPosition(Lerp(cameraTransform->Position(), goal, Time::Delta() * movementSpeed));
}

float CameraManager::TravelLeft() {
    if (!Instance || !Instance->isCameraTraveling || Instance->index != Travel::ToPosition) return 0;
    // Measures to the same goal that `ContinueTravel` uses for a fixed point, height included; the
    // two must stay alike for the distance to shrink towards 0.
    return Distance(Instance->cameraTransform->Position(), WithY(Instance->position, Instance->cameraHeight));
}

void CameraManager::StartTravel(Travel mode) {
    index = mode;
    isCameraTraveling = true;
}

void CameraManager::TravelToPosition(Vec3 point) {
    if (!Instance) return;
    Instance->position = point;
    Instance->StartTravel(Travel::ToPosition);
}

void CameraManager::RotateAroundPosition(Vec3 point) {
    if (!Instance) return;
    Instance->position = point;
    Instance->StartTravel(Travel::AroundPosition);
}

void CameraManager::FollowTransform(SceneObject* transform) {
    if (!Instance) return;
    // Replaces the tank as the target. `FromMemory` ends the travel but does not put the earlier
    // target back, so ordinary following continues with this one.
    Instance->tankTransform = transform;
    Instance->StartTravel(Travel::AfterTank);
}

// There is a single slot, so a second call overwrites the first pose.
void CameraManager::ToMemory() {
    if (!Instance) return;
    Instance->memoryPosition = Instance->cameraTransform->Position();
    Instance->memoryRotation = Instance->cameraTransform->Rotation();
}

void CameraManager::FromMemory() {
    if (!Instance) return;
    // Without this the next `OnLateUpdate` would carry on travelling away from the restored pose.
    // With a target and tanks able to drive, that update moves the camera behind the target again.
    Instance->isCameraTraveling = false;
    Instance->cameraTransform->SetPosition(Instance->memoryPosition);
    Instance->cameraTransform->SetRotation(Instance->memoryRotation);
}

void CameraManager::CameraToPosition(Vec3 point) {
    if (!Instance) return;
    SceneObject& camera = *Instance->cameraTransform;
    // Keeps the camera's present height and rotation. The jump does not stop a travel, which would
    // continue from the new place.
    camera.SetPosition(WithY(point + kJumpOffset, camera.Position().y));
}

void CameraManager::FX_Terminated(bool on) {
    if (Instance) Instance->filterGrayScale->SetEnabled(on);
}

void CameraManager::FX_EarthQuake(bool on) {
    if (Instance) Instance->filterEarthQuake->SetEnabled(on);
}

void CameraManager::FX_ArcadeScene(bool on) {
    if (Instance) Instance->filterArcadeScene->SetEnabled(on);
}

}  // namespace hb
