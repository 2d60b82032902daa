#pragma once

#include "platform/ui/widgets/button.h"

namespace hb {

/// A button that flips between on and off.
class Toggle : public Button {
public:
    bool IsOn() const { return isOn; }
    /// Raises `onChange` when the state differs.
    void SetOn(bool value);

    void OnClick(Vec2 position) override;
    void Describe(Bindings& bind) override;
    void OnEnable() override { Show(); }

    Event<bool> onChange;
    /// Each is active only in its state.
    Ref<SceneObject> whenOn;
    Ref<SceneObject> whenOff;

private:
    void Show();

    bool isOn = false;
};

}  // namespace hb
