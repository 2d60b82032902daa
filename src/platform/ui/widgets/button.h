#pragma once

#include "platform/ui/widgets/widget.h"

namespace hb {

/// How a button shows that it is pressed.
enum class Transition : std::uint8_t { None, Animation };

/// Makes its object pressable. It draws nothing itself.
class Button : public Widget {
public:
    void OnPress(Vec2 position) override;
    void OnRelease() override;
    void OnClick(Vec2 /*position*/) override { onClick.Raise(); }
    Vec2 Squash() const override;
    void Describe(Bindings& bind) override;

    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;
    Transition transition = Transition::Animation;

private:
    bool pressed = false;
    /// On the real clock, because buttons also work while game time stands still.
    std::optional<double> changedAt;
};

}  // namespace hb
