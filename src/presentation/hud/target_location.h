#pragma once

#include "platform/scene/component.h"

namespace hb {

/// The ring that shows how far an armed ability reaches.
class TargetLocation : public Component {
public:
    /// One unit across, in its own x-y plane.
    static inline Ref<SceneObject> visual;

    static void RangeSet(float value);
    static void On();
    static void Off();

    void OnCreate() override;
    void OnDisable() override { Off(); }
};

}  // namespace hb
