#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace hb {

class InteractableTank;

/// Turns touches into requests for the local tank: a tap on an enemy targets it, a tap on the ground drives there, and
/// a held finger repeats that. It is enabled only while it has a tank.
class InputRecieverComponent : public Component {
public:
    /// How near to an enemy a tap must land to pick it.
    static constexpr float fuzzySelectRange = 7.7f;
    static constexpr float ContinuousMovementDelay = 0.5f;

    Ref<InteractableTank> tank;

    /// The point on the ground that a screen position means.
    static std::optional<Vec3> GetClickWorldPosition(Vec2 screenPoint);

    void HandleClick(Vec2 screenPoint, bool rightClick);
    void StartContinuousMovement();
    void EndContinuousMovement() { continuousMovement = false; }

    void OnUpdate() override;

private:
    void Target(std::uint8_t nid, Vec3 point);
    void DoContinuousMovement(Vec2 screenPoint);
    void TryMoveToPoint(Vec3 point);

    bool continuousMovement = false;
    float prevContinuousMovementTime = 0;
    /// The finger that drives the repeats.
    int continuousMovementTouchIndex = -1;
};

}  // namespace hb
