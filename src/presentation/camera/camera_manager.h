#pragma once

#include "core/data/match_flags.h"
#include "platform/scene/component.h"

namespace hb {

class CameraFilter;
class InteractableTank;

/// The match camera and its image filters. It circles the arena until the match begins, then looks down on the local
/// tank from its team's side. It lasts for the whole run; without an instance its operations do nothing.
class CameraManager : public Component {
public:
    static inline Ref<CameraManager> Instance;

    /// The camera's object, shown only during a match. Its height in content is the height it keeps.
    Ref<SceneObject> cameraTransform;
    /// What it follows: the local tank, or the one given to `FollowTransform`.
    Ref<SceneObject> tankTransform;
    Ref<CameraFilter> filterGrayScale;
    Ref<CameraFilter> filterEarthQuake;
    Ref<CameraFilter> filterArcadeScene;
    /// The share of the remaining way that it travels in a second.
    float movementSpeed = 3;
    /// Degrees a second, of both orbits.
    float rotationSpeed = -23;
    bool isCameraTraveling = false;

    static void GameSetActive(bool on);
    static void ActiveGame() { GameSetActive(true); }
    static void HideGame() { GameSetActive(false); }
    /// Goes back to circling the arena.
    static void Reset();
    /// Binds it to the local tank. It starts to follow once the match has reached a phase in which tanks can drive.
    static void Setup(InteractableTank* tank, TypeTeam team);

    // Travelling, which lasts until `FromMemory`.

    static void TravelToPosition(Vec3 point);
    static void RotateAroundPosition(Vec3 point);
    static void FollowTransform(SceneObject* transform);
    static void ToMemory();
    static void FromMemory();
    static void CameraToPosition(Vec3 point);
    /// How far the camera has still to go to the point it travels to; none while it travels to no fixed point.
    static float TravelLeft();

    static void FX_Terminated(bool on);
    static void FX_EarthQuake(bool on);
    static void FX_ArcadeScene(bool on);

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnStart() override;
    /// Late, so that the tank has already made this frame's move.
    void OnLateUpdate() override;

private:
    enum class Travel : uint8_t { ToPosition, AroundPosition, AfterTank };
    static constexpr float kDefaultYaw = 90;

    void FaceAwayFromHome(TypeTeam team);
    void CameraSetup();
    void StartTravel(Travel mode);
    void ContinueTravel();
    /// Where the camera stands when it follows something at this point.
    Vec3 Behind(Vec3 point) const { return {point.x + cameraPositionX, cameraHeight, point.z + cameraPositionZ}; }

    /// `Setup` has run for this match.
    bool isGameActiveAndCameraSetup = false;
    /// It has left the opening orbit: the follow pose is set for this match.
    bool yeah = false;
    /// How it travels.
    Travel index = Travel::ToPosition;
    Vec3 position;
    Vec3 memoryPosition;
    Quat memoryRotation;
    float cameraHeight = 0;
    /// The team's yaw.
    float angle = kDefaultYaw;
    /// Where it stands from what it follows.
    float cameraPositionX = 0;
    float cameraPositionZ = 0;
};

}  // namespace hb
