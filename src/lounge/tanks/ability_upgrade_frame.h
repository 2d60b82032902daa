#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace hb {

class Button;
class ButtonAbilityProgression;
class Image;
class Text;

/// The dialog that shows what an ability's next tier adds and buys it with cards and gold.
class AbilityUpgrade_Frame : public Component {
public:
    static constexpr Color kReady{0, 1, 0, 1};
    static constexpr Color kNotReady{0.5F, 0.5F, 0.5F, 1};

    /// The button the dialog was opened from.
    Ref<ButtonAbilityProgression> progression;
    Ref<Text> buttonText;
    Ref<Text> titleText;
    Ref<Text> textTier;
    Ref<Text> textCardCount;
    Ref<SceneObject> imageUpgradeArrow;
    Ref<Text> textAbilityDesc;
    Ref<Image> abilityIcon;
    Ref<Button> button;
    Ref<Image> imageButton;
    Ref<Image> imageCardCount;
    Ref<SceneObject> window;
    Ref<Text> currectStatsKeys;
    Ref<Text> currentStatsValues;
    Ref<Text> nextStatsKeys;
    Ref<Text> nextStatsValues;
    /// An upgrade succeeded since the dialog was last closed.
    bool cardUpdated = false;

    Task<> Submit();
    /// Takes the reply of an upgrade. False when the reply is refused or incomplete; nothing has changed then.
    bool Apply(const std::string& text);
    void Close();

    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fill();
    void SetButton(bool usable);

    bool initialized = false;
};

}  // namespace hb
