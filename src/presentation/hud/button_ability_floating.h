#pragma once

#include "platform/scene/component.h"

namespace hb {

class ButtonAbility;
class Image;
class Text;

/// A second button for an ability, which hands its presses on to the real one.
class ButtonAbilityFloating : public Component {
public:
    uint16_t id = 0;
    Ref<Image> image;
    Ref<Text> text;
    Ref<Text> textCharges;
    Ref<ButtonAbility> buttonAbility;

    void Pushed();
    void MouseUp() {}
    void SetText(const std::string& value);
    /// 0 hides the number for good.
    void SetCharges(uint8_t value);

    void Describe(Bindings& bind) override;
};

}  // namespace hb
