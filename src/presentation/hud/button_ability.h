#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace hb {

class Ability;
class Image;
class InteractableTank;
class Text;
struct DataAbility;

/// The button of one ability of the local tank. It only sends requests; what it shows follows the ability's state.
class ButtonAbility : public Component {
public:
    /// An ability with this id cannot be pressed: its button only shows the description.
    static constexpr uint16_t kPassiveId = 100;

    /// The button that waits for a tap on the ground, if any.
    static inline Ref<ButtonAbility> activeButton;
    static inline Ref<InteractableTank> myTank;

    uint16_t id = 0;
    Ref<Ability> ability;

    /// Its fill shows the cool-down.
    Ref<Image> image;
    /// The same picture, dimmed and always whole, under `image`: the ability stays recognisable while the fill is low.
    Ref<Image> dimmedImage;
    Ref<Text> textCounter;
    Ref<Text> textCharges;
    /// Shown while the button is armed.
    Ref<SceneObject> armedFrame;
    Color ActiveColor = kWhite;
    Color InactiveColor = kWhite.WithAlpha(0.5F);

    const DataAbility& stats() const;

    void Pushed();
    void Released();
    /// Uses the ability at the point if that is in range, and disarms the button either way.
    void ClickedOnGround(Vec3 point);
    static void ClearActiveButton();

    void UpdateUI();
    void ButtonAppearance(bool active);

    void Describe(Bindings& bind) override;
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace hb
