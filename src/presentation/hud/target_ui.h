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

    /// Null hides the marker.
    static void Set(Interactable* targetInteractable);
    static void SetActive(bool value);
    void Init();

    void Describe(Bindings& bind) override;
    void OnCreate() override;
};

}  // namespace hb
