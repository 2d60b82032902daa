#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace hb {

class Camera;
class InteractableTank;
class LineRenderer;

/// For developer accounts: draws the navigation path of a drag on the ground.
class DottedLine : public Component {
public:
    Ref<LineRenderer> line;
    /// The main camera unless set.
    Ref<Camera> myCamera;
    /// A drag is closed when its line has so many points.
    int lineIndexMax = 40;
    /// How far the pointer travels before a section of path is added.
    float swipeDistance = 8;
    float lineOffsetY = 2.7f;

    Ref<InteractableTank> myTank;

    /// Ends the drawing and wipes the line.
    void Cleanup();
    void SetActive(bool value) { object->SetActive(value); }

    void Describe(Bindings& bind) override;
    void OnStart() override { Cleanup(); }
    void OnUpdate() override;

private:
    std::optional<Vec3> PointerTarget() const;
    /// Replaces the line's moving end with the corners of the path from `from` to `target`, if there is one.
    bool ReplaceEndWithPath(Vec3 from, Vec3 target);

    /// The pointer's place when the last section was added.
    Vec3 positionLast;
    bool touchdown = false;
};

}  // namespace hb
