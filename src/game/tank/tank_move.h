#pragma once

#include "core/signals/modifiable_attribute.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/scene/component.h"

namespace hb {

class InteractableTank;
class NavMeshAgent;
enum class TankMoveProto : std::uint8_t;

/// Drives a tank over the navigation mesh, and adds three motions that need no path: the transit (a forced glide), the
/// spin and the slide. Integer locations are compressed poses.
class TankMove : public Component {
public:
    using SpeedHandle = ModifiableAttribute<float>::Reference;

    Ref<InteractableTank> tank;
    Ref<NavMeshAgent> agent;
    /// Units per second, before the multiplier.
    float speed = 16;
    float MinimumSpeed = 0;
    float MaximumSpeed = 1000;
    /// The turn rate is the square of the turn times the factor, within these bounds, in degrees per second.
    float MinimumAngularSpeed = 10;
    float AngularSpeedFactor = 0.1f;
    float MaximumAngularSpeed = 10000;
    float SlideSpeed = 10;

    /// For an authority to raise before it obeys a move order. A casting ability listens in order to cancel itself.
    Event<TankMove&, Vec3&> OnModifyMoveDestination;

    // The local player's requests.

    void Click_PointSet(std::int32_t value);
    void Click_Rotate(std::int32_t value);
    void Click_FullStop();

    // What the client sends while it is its own server.

    void Server_Location(std::int32_t value);
    void Server_TransitToPosition(std::int32_t location);
    void Server_SetSpeedMultiplier(float value);
    void Server_Slide(std::int32_t compressedSlideState);
    void Server_RotateTowards(std::int32_t compressedPose);
    void Server_Fullstop();
    /// Announces and starts a transit to the point, or to the mesh's edge when the point is too far off it.
    void TransitToPosition_Server(Vec3 point);

    // Applying what the server says.

    void MoveTo(Vec3 destination);
    void MoveTo(std::int32_t packed);
    void TransitToPosition(Vec3 point);
    void RotateTowards(float angle);
    void PerformRotateTowards(float angle) { RotateTowards(angle); }
    void StartSliding(Vec3 direction);
    void StopSliding() { isSliding = false; }
    /// Jumps ahead by `angleAmount` and unwinds to the present yaw, ever more slowly. Ignored while a spin runs.
    void StartSpin(float angleAmount, float spinTime);
    void EndSpin();
    void PerformFullStop();
    void FullStop() { PerformFullStop(); }
    /// Puts the tank on the point at once.
    void Set_Location(std::int32_t value);
    void UpdateAngularSpeed(float angleDifference);

    /// For the authority the base value times the buffs' factors; for a client what the server last sent.
    float SpeedMultiplier() const;
    void SetSpeedMultiplier(float value);
    SpeedHandle AddSpeedModifier(float value) { return speedMultiplierAttribute.Add(value); }
    void ClearSpeedMultipliers() { speedMultiplierAttribute.Clear(); }

    bool InTransit() const { return inTransit; }
    static bool IsOnWalkplate(Vec3 point, AreaMask areaMask);

    /// How far from a point the navigation mesh is looked for.
    static constexpr float kMeshReach = 10;

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    void SendAsServer(TankMoveProto kind, std::int32_t location, float multiplier = 0);
    void SpeedUpdate();
    void UpdateTransit();
    void EndTransit();
    void UpdateSpin();
    void UpdateSlide();
    void StopOnArrival();
    void PlayAnimation(const std::string& state);

    bool isServer = false;
    ModifiableAttribute<float> speedMultiplierAttribute{ModifiableAttributeAggretator::Product, 1};

    bool inTransit = false;
    Vec3 inTransitPosition;
    ModifiableAttribute<bool>::Reference transitNavEnabledRef;

    bool spinning = false;
    ModifiableAttribute<bool>::Reference spinPhasingRef;
    /// After t seconds the yaw is spinStartAngle + spinA * e^-t + spinB.
    float spinStartAngle = 0;
    float spinStartTime = 0;
    float spinDuration = 0;
    float spinA = 0;
    float spinB = 0;

    bool isSliding = false;
    Vec3 slideDirection;
};

}  // namespace hb
