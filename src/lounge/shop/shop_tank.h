#pragma once

#include <cstdint>

#include "lounge/garage/swipe_turn.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace hb {

class Button;
class CanvasGroup;
class Image;
class RawImage;
class Rect;
class RenderBox;
class Text;

/// A tank for sale. A tap zooms in on its live portrait, which a sideways drag then turns, and lists its abilities.
class ShopTank : public Component {
public:
    static constexpr Color kAffordable{0, 1, 0, 1};
    static constexpr Color kGoToGems{0, 0, 1, 1};
    static constexpr Color kLocked{0.5F, 0.5F, 0.5F, 1};

    uint8_t id = 0;
    uint32_t cost = 0;
    Ref<Text> textTitle;
    Ref<Text> textCost;
    Ref<Text> textComingSoon;
    Ref<Image> imageButtonBuy;
    Ref<RawImage> imageTank;
    Ref<Text> textAbilityDesc;
    /// Shown while zoomed; holds the child "TankActions".
    Ref<SceneObject> zoomed;
    /// The portrait's model, which the drag turns.
    Ref<SceneObject> modelTransform;
    /// Its transition is none exactly while the offer is zoomed.
    Ref<Button> button;
    Ref<CanvasGroup> canvasGroup;
    Ref<Rect> rectTransform;
    /// One ability; carries a `DataAbilityID`.
    Template abilityButton;
    SwipeTurn turn;

    bool IsZoomed() const;
    void Click();
    void Buy();
    void Refresh();
    void Close();
    void CreateAbilityButtons(uint8_t tank_id);

    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void FirstActivation();
    /// The lounge frees every box when it is shown, which may come after the shop was built.
    void TakePortrait();

    Ref<RenderBox> box;
    uint32_t boxTicket = 0;
    Quat restRotation;
    bool init = false;
};

}  // namespace hb
