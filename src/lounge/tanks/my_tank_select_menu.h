#pragma once

#include <cstdint>

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace hb {

class Image;
class RawImage;
class RenderBox;
class Text;

/// One entry of the tank carousel: the tank's portrait, level and progress towards the next level.
class MyTankSelectMenu : public Component {
public:
    /// The smallest fill that is drawn.
    static constexpr float kFillStart = 0.065F;
    static constexpr float kFillSeconds = 0.76F;

    /// The tank last picked in the carousel; 0 before the first pick.
    static inline uint8_t SelectedTankID = 0;

    uint8_t tank_id = 0;
    Ref<RawImage> imageTank;
    /// The free-today badge.
    Ref<SceneObject> imageFreeToday;
    Ref<Image> imageProgression;
    Ref<Text> textLevel;
    /// The mark of the lounge tank's entry, whichever way it became the lounge tank.
    Ref<SceneObject> imageChosen;
    /// Towards the next level, 0 to 1.
    float fillAmount = 0;
    /// Holds the portrait while the entry is shown.
    Ref<RenderBox> box;

    void Pushed();

    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void FirstActivation();

    TweenId fillTween = 0;
    bool init = false;
};

}  // namespace hb
