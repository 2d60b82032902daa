/*
 * Keeps a number over its world point on the screen while its offset grows, then shrinks and
 * deactivates it.
 */
#include "presentation/hud/floating_text.h"

#include "platform/render/camera.h"
#include "platform/scene/bindings.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

constexpr float kShrinkSeconds = 0.3F;
constexpr float kShrinkPerFrame = 0.1F;

}  // namespace

void FloatingText::Describe(Bindings& bind) { HB_FIELDS(bind, Text); }

void FloatingText::Place() {
    if (cameraMain) object->SetPosition(Vec3(Vec2(cameraMain->WorldToScreenPoint(Location)) + Offset, 0));
}

void FloatingText::OnUpdate() {
    duration = std::max(0.0F, duration - Time::Delta());
    Place();
    // Grows after Place, so the new offset shows from the next frame.
    Offset += OffsetVelocity * Time::Delta();
    if (duration <= 0) {
        Hide();
    } else if (duration < kShrinkSeconds) {
        // Multiplies what the last frame left: 1, 0.1, 0.01. Nothing here restores the scale, so
        // reuse must reset it.
        object->SetLocalScale(object->LocalScale() * kShrinkPerFrame);
    }
}

}  // namespace hb
