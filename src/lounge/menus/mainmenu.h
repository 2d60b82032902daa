#pragma once

#include "platform/scene/component.h"

namespace hb {

class Text;

/// Names the lounge page that its object stands for.
class Id : public Component {
public:
    uint16_t id = 0;

    void Describe(Bindings& bind) override;
};

/// One item of the bottom menu, with a badge that counts the new things on its page.
class Mainmenu : public Id {
public:
    Ref<SceneObject> bagdet;
    Ref<Text> textBadget;

    /// Adds to the count. Adding 0 hides the badge.
    void Set(uint16_t value);
    uint16_t Amount() const { return _amount; }
    void Click();

    void Describe(Bindings& bind) override;

private:
    uint16_t _amount = 0;
};

}  // namespace hb
