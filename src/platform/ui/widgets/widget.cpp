/*
 * Holds what widgets share: the check whether they may react, and the conversion of screen
 * positions through their canvas.
 */
#include "platform/ui/widgets/widget.h"

#include "platform/scene/bindings.h"
#include "platform/ui/canvas.h"

namespace hb {

bool Widget::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // Starts at the widget's own object, so a group there counts too. One switched-off group is
    // enough to block it, but a disabled group has no say.
    for (Ref<SceneObject> above = object; above; above = above->Parent()) {
        const Ref<CanvasGroup> group = above->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

void Widget::Describe(Bindings& bind) { HB_FIELDS(bind, interactable, reach); }

// Empty without a canvas above, so callers must check the result before using it.
std::optional<Vec2> Widget::ToLocal(const SceneObject& element, Vec2 position) const {
    const Ref<Canvas> canvas = object->GetComponentInParent<Canvas>();
    return canvas ? canvas->ScreenToLocal(element, position) : std::nullopt;
}

}  // namespace hb
