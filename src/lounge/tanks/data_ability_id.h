#pragma once

#include <cstdint>

#include "core/data/data_abilities.h"
#include "platform/scene/component.h"

namespace hb {

class Text;

/// An ability's button on a shop tank: a tap shows its description, a second tap hides it.
class DataAbilityID : public Component {
public:
    /// The ability whose description shows; 0 for none.
    static inline int32_t lastClickedId = 0;

    DataAbility dataAbility;
    /// Its parent is the popup.
    Ref<Text> textLinked;

    void Click();

    void Describe(Bindings& bind) override;
    void OnDisable() override;

private:
    void Hide();
};

}  // namespace hb
