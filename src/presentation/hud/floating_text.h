#pragma once

#include "platform/scene/component.h"

namespace hb {

class Camera;
class Text;

/// One pooled number. It follows a point of the world, drifts away from it and shrinks away.
class FloatingText : public Component {
public:
    static inline Ref<Camera> cameraMain;

    Ref<hb::Text> Text;
    /// Seconds left.
    float duration = 0;
    Vec3 Location{};
    /// Screen pixels, and pixels a second.
    Vec2 Offset{};
    Vec2 OffsetVelocity{};
    /// When it came up, in the order of all numbers: an older number keeps its place, a newer one makes way.
    std::uint32_t serial = 0;

    /// Moves it to where its point is on the screen now.
    void Place();
    void Hide() { object->SetActive(false); }

    void Describe(Bindings& bind) override;
    void OnUpdate() override;
};

}  // namespace hb
