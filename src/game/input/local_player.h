#pragma once

#include "core/data/match_flags.h"
#include "platform/scene/component.h"

namespace hb {

class DottedLine;
class InputRecieverComponent;
class Interactable;
class InteractableTank;
class ParticleSystem;
class TargetLocation;
class TargetUI;

/// Binds the touch input and its markers to the local player's tank.
class LocalPlayer : public Component {
public:
    static inline Ref<LocalPlayer> Instance;
    /// Empty outside a match.
    static inline Ref<InteractableTank> tank;
    static inline TypeTeam team = TypeTeam::NONE;
    /// The ring that shows the range of a ground-targeted ability.
    static inline Ref<TargetLocation> targetLocation;

    Ref<InputRecieverComponent> inputRecieverComponent;
    Ref<TargetUI> targetUI;
    Ref<DottedLine> dottedLine;
    /// Marks the tapped point.
    Ref<ParticleSystem> locationPointerPS;

    // Without an instance, as while a match scene unloads, these keep only the statics above in step.

    static void Setup(InteractableTank& myTank);
    static void Cleanup();
    /// Shows or hides the target marker, and wipes the drag line.
    static void SetActive(bool value);
    static void SetInteractableTarget(Interactable* target);
    /// The sound and the pointer for a tap on the ground.
    static void ClickAt(Vec3 point);
    /// Whether an armed ability waits for a point on the ground, and so takes the next tap.
    static bool IsAimingAtGround();
    /// Whether the control that was pressed last is one that swallows taps.
    static bool IsControlSelected();

    void Describe(Bindings& bind) override;
    void OnCreate() override { Instance = this; }

private:
    /// Null unbinds.
    void Bind(InteractableTank* myTank);
};

}  // namespace hb
