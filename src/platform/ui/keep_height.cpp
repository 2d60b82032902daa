/*
 * Shrinks a page whose parent is too short, and enlarges its rectangle by the inverse so that it
 * still covers the parent.
 */
#include "platform/ui/keep_height.h"

#include "platform/scene/bindings.h"
#include "platform/ui/rect.h"

namespace hb {

void KeepHeight::Describe(Bindings& bind) { HB_FIELDS(bind, height); }

void KeepHeight::OnCreate() { Rect::Of(object); }

void KeepHeight::Fit() {
    const Ref<SceneObject> parent = object->Parent();
    const Ref<Rect> holder = parent ? parent->GetComponent<Rect>() : nullptr;
    if (!holder) return;
    const Vec2 room = holder->Size();
    // For a height of 800 in a parent of 1000 by 600, the scale is 0.75 and the rectangle about
    // 1333 by 800.
    const float scale = room.y > 0 && height > room.y ? room.y / height : 1;
    const Ref<Rect> rect = Rect::Of(object);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta(room / scale - room);
    if (object->LocalScale() != Vec3(scale)) object->SetLocalScale(Vec3(scale));
}

}  // namespace hb
