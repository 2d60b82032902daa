#pragma once

#include "platform/scene/component.h"

namespace hb {

class Interactable;
class LineRenderer;

/// One of a base's attack beams. It reaches from the top of the base to a point that chases the target.
class BaseBeam : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    Ref<SceneObject> endPoint;
    Ref<Interactable> target;
    /// The share of the remaining way that the end covers in a second.
    float speed = 1.89F;

    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace hb
