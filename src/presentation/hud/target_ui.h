#pragma once

#include "platform/scene/template.h"

namespace hb {

class Interactable;

/// The marker on the local tank's target.
class TargetUI : public Component {
public:
    static inline Ref<TargetUI> Instance;

    Template markerTemplate;
    /// The marker. It goes with a target that is destroyed, and is then made anew.
    Ref<SceneObject> transformFX;
    /// What the marker is on; it leaves a target that falls, which may stand on as a wreck.
    Ref<Interactable> target;

    /// Null hides the marker.
    static void Set(Interactable* targetInteractable);
    static void SetActive(bool value);
    void Init();

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnLateUpdate() override;
};

}  // namespace hb
