#pragma once

#include <optional>

#include "platform/math/color.h"
#include "platform/ui/rect.h"

namespace hb {

class Painter;

/// Something drawn in its object's rectangle.
class Graphic : public Component {
public:
    virtual void Paint(Painter& painter, const Area& area) = 0;
    /// Where `Paint` may draw, given its rectangle: there, unless it draws outside it.
    virtual Area PaintedArea(const Area& area) { return area; }
    bool BlocksTouches() const { return raycast.value_or(IsBackdrop()); }

    void Describe(Bindings& bind) override;
    void OnCreate() override { Rect::Of(object); }

    Color color = kWhite;
    /// Drains the colour, as for something that cannot be used now.
    bool grey = false;
    /// Whether it keeps touches from what lies behind. Unless set, shapes do, and pictures and texts do not.
    std::optional<bool> raycast;

protected:
    virtual bool IsBackdrop() const { return false; }
};

}  // namespace hb
