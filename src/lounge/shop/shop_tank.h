#pragma once

#include <cstdint>

#include "core/data/data_catalogue.h"
#include "lounge/garage/swipe_turn.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"

namespace hb {

class Button;
class CanvasGroup;
class Image;
class RawImage;
class Rect;
class RenderBox;
class Text;

/// A tank for sale. A tap opens its close view, which the lounge's zoom brings up to fill the screen: the live
/// portrait, which a sideways drag turns, its abilities with what they do, and the buy button.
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
    /// The close view, shown while zoomed; holds the child "TankActions". It is drawn over the page.
    Ref<SceneObject> zoomed;
    /// The close view's own portrait, name, price, buy button and coming-soon note, which mirror the offer's.
    Ref<RawImage> zoomedTank;
    Ref<Text> zoomedTitle;
    Ref<Text> zoomedCost;
    Ref<Text> zoomedComingSoon;
    Ref<Image> zoomedButtonBuy;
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
    /// Offers a row of the tank table, on the shelf and in the close view.
    void SetOffer(const DataTank& dataTank);
    void Click();
    void Buy();
    /// Tints both buy buttons by whether the wallet holds the price.
    void Refresh();
    void Close();
    void CreateAbilityButtons(uint8_t tank_id);

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FirstActivation();
    /// Back at rest: the portrait still and facing front again. The lounge may end the zoom itself, on a change of
    /// page.
    void Settle();
    /// The lounge frees every box when it is shown, which may come after the shop was built.
    void TakePortrait();

    Ref<RenderBox> box;
    uint32_t boxTicket = 0;
    Quat restRotation;
    TweenId turnBackTween = 0;
    bool init = false;
};

}  // namespace hb
