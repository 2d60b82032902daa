#include "platform/ui/widgets/button.h"

#include "platform/scene/bindings.h"
#include "platform/tween/ease.h"

namespace hb {

HB_ENUM(Transition, None, Animation)

namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kReboundSeconds = 0.24f;
/// The most that a press takes off the width and height: as a part of them, and in units, for large buttons.
constexpr Vec2 kSquashPart{0.05f, 0.11f};
constexpr float kSquashUnits = 14;

}  // namespace

void Button::Describe(Bindings& bind) {
    Widget::Describe(bind);
    HB_FIELDS(bind, onClick, onPress, onRelease, transition);
}

void Button::OnPress(Vec2 /*position*/) {
    pressed = true;
    changedAt = Clock::Seconds();
    onPress.Raise();
}

void Button::OnRelease() {
    pressed = false;
    changedAt = Clock::Seconds();
    onRelease.Raise();
}

Vec2 Button::Squash() const {
    if (transition == Transition::None || !changedAt) return Vec2(1);
    const auto elapsed = static_cast<float>(Clock::Seconds() - *changedAt);
    const float depth = pressed ? Evaluate(Ease::OutQuad, elapsed / kPressSeconds)
                                : 1 - Evaluate(Ease::OutBack, elapsed / kReboundSeconds);
    return 1.0f - depth * glm::min(kSquashPart, kSquashUnits / glm::max(Rect::Of(object)->Size(), Vec2(1)));
}

}  // namespace hb
