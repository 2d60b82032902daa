#pragma once

#include "platform/scene/component.h"

namespace hb {

class Rigidbody;

/// Orbits the camera about its target as the finger drags, and zooms with the wheel.
class CameraOrbit : public Component {
public:
    static inline Ref<CameraOrbit> Instance;
    static inline float distance = 5;
    static inline float distanceMax = 15;

    Ref<SceneObject> target;
    float xSpeed = 120;
    float ySpeed = 120;
    float yMinLimit = -20;
    float yMaxLimit = 80;
    float distanceMin = 0.5F;
    Ref<Rigidbody> rb;
    float x = 0;
    float y = 0;

    static float ClampAngle(float angle, float min, float max);
    /// One frame of the orbit for this pointer and wheel movement.
    void Orbit(float pointerX, float pointerY, float wheel);

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnLateUpdate() override;
};

}  // namespace hb
