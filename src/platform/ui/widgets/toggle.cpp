/*
 * Keeps one on/off state and switches two optional objects to match it; a click flips the state
 * before the button's own click handling runs.
 */
#include "platform/ui/widgets/toggle.h"

#include "platform/scene/bindings.h"

namespace hb {

void Toggle::Describe(Bindings& bind) {
    Button::Describe(bind);
    HB_FIELDS(bind, isOn, onChange, whenOn, whenOff);
}

void Toggle::SetOn(bool value) {
    if (value == isOn) return;
    isOn = value;
    Show();
    // Raised last, so listeners find the new state already stored and shown.
    onChange.Raise(isOn);
}

void Toggle::OnClick(Vec2 position) {
    SetOn(!isOn);
    Button::OnClick(position);
}

void Toggle::Show() {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

}  // namespace hb
