#pragma once

#include "platform/scene/component.h"

namespace hb {

/// Keeps for a page that fills its parent the height that it is laid out for. Where the parent is less than `height`
/// units tall, as on a squat screen, the page is scaled down until that height fits, and widened so that it still
/// fills the parent from side to side: its lists keep their rows, and its text keeps the size it has on a phone.
class KeepHeight : public Component {
public:
    float height = 0;

    /// Scales and sizes the object to its parent's rectangle. Layouts do it before they place the object.
    void Fit();

    void Describe(Bindings& bind) override;
    void OnCreate() override;
};

}  // namespace hb
