#pragma once

#include <cstdint>

#include "core/data/data_abilities.h"
#include "platform/scene/component.h"

namespace hb {

class Text;

/// An ability's button on a shop tank: a tap shows its description, a second tap hides it. The button whose
/// description shows wears the mark that a chosen tile wears elsewhere in the lounge.
class DataAbilityID : public Component {
public:
    /// The ability whose description shows; 0 for none.
    static inline int32_t lastClickedId = 0;

    DataAbility dataAbility;
    /// Its parent is the popup.
    Ref<Text> textLinked;
    /// Shown while this ability's description is.
    Ref<SceneObject> imageChosen;

    void Click();

    void Describe(Bindings& bind) override;
    void OnDisable() override;

private:
    void Hide();
    /// Puts the mark on the button of the shown description, among the buttons that share this one's popup.
    void MarkChosen() const;
};

}  // namespace hb
