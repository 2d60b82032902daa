/*
 * Stretches four lines between fixed points around an anchor and a moving tank. SetActive places
 * the near ends once, and OnUpdate moves the far ends each frame.
 */
#include "abilities/objects/sticky_gunn_effect.h"

#include "platform/render/effects/line_renderer.h"
#include "platform/scene/bindings.h"

namespace hb {

void StickyGunnEffect::Describe(Bindings& bind) {
    HB_FIELDS(bind, LeftLineRenderer, BackLineRenderer, RightLineRenderer, FrontLineRenderer, TankTransform);
}

std::array<LineRenderer*, 4> StickyGunnEffect::Lines() const {
    return {LeftLineRenderer.Get(), BackLineRenderer.Get(), RightLineRenderer.Get(), FrontLineRenderer.Get()};
}

void StickyGunnEffect::SetActive(bool on, const SceneObject* anchor) {
    if (!on || anchor == nullptr) {
        object->SetActive(false);
        return;
    }
    for (LineRenderer* line : Lines()) {
        // Replaces the offset with a world position: (1, 0, 0) at an anchor of (10, 0, 5) becomes
        // (11, 0, 5). Switch each instance on only once, as another call would add the anchor
        // again.
        if (line != nullptr) line->SetPoint(0, line->points[0] + anchor->Position());
    }
    object->SetActive(true);
}

void StickyGunnEffect::OnUpdate() {
    if (!TankTransform) return;
    for (LineRenderer* line : Lines()) {
        if (line != nullptr) line->SetPoint(1, TankTransform->Position() + kUp);
    }
}

}  // namespace hb
