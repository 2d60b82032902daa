#pragma once

#include <optional>

#include <cstdint>

#include "lounge/garage/swipe_turn.h"
#include "platform/scene/component.h"

namespace hb {

class Rect;

/// The garage: the lounge tank up close, turned by a sideways drag, above the list of its skins.
class PageGarage : public Component {
public:
    Ref<Rect> menuTankSkins;
    /// The lounge's tank, which a drag turns; the lounge's own when content names none.
    Ref<SceneObject> myModel;
    /// The skin menu's band at the bottom, in canvas units and in pixels, where drags are ignored.
    int32_t offsetBottomY = 316;
    float ignoreMouseScreenBottomY = 0;
    SwipeTurn turn;

    void Close();

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    /// Keeps the skin menu to the screen's lower edge.
    void PlaceMenu();
    /// Lowers the title and the back button, where they would touch the tank carousel, to stand clear under it.
    void PlaceHeading();
    /// Sizes the tank so that, however it turns and whatever it wears, it shows whole between the page's title and
    /// the skin menu.
    void FitTank();

    /// Where the scene puts the title and the back button, in their parent's units.
    std::optional<Vec2> headingDesignY;
    /// The drag band that `offsetBottomY` gives, before the menu was placed.
    float partBottomY = 0;
    /// The tank's own scale, as the scene sets it.
    Vec3 modelScale{1};
    /// Where the tank faced when the garage opened; it turns back there on leaving.
    Quat restRotation;
    bool initialized = false;
};

}  // namespace hb
