#pragma once

#include <array>

#include "platform/scene/component.h"

namespace hb {

class LineRenderer;

/// Four tether lines from points around where a tank was caught to a point just above the tank.
class StickyGunnEffect : public Component {
public:
    Ref<LineRenderer> LeftLineRenderer;
    Ref<LineRenderer> BackLineRenderer;
    Ref<LineRenderer> RightLineRenderer;
    Ref<LineRenderer> FrontLineRenderer;
    /// The caught tank.
    Ref<SceneObject> TankTransform;

    /// The template holds each line's first point as an offset around the anchor.
    void SetActive(bool on, const SceneObject* anchor);

    void Describe(Bindings& bind) override;
    void OnUpdate() override;

private:
    std::array<LineRenderer*, 4> Lines() const;
};

}  // namespace hb
