#pragma once

#include <cstdint>

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace hb {

class CanvasGroup;
class Rect;

/// The credits: a text that scrolls up in place of the lounge, seen through a hexagon filter, until the player closes
/// it. The page's backdrop covers the lounge at once, and the text fades in over it, starting in the screen's lower
/// part so that it reads from the first moment.
class PageCredits : public Component {
public:
    static constexpr float kStartY = -900;
    static constexpr float kEndY = 4200;
    static constexpr float kUnitsPerSecond = 101;

    static inline Ref<PageCredits> Instance;
    /// The lounge page to return to.
    static inline int32_t loungeIndex = 0;

    Ref<Rect> rectTransform;
    /// The alpha of what scrolls.
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> pageNews;
    Ref<SceneObject> iconSetting;

    void Open();
    void Close();

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetFilter(bool on) const;

    TweenId tweenFadeId = 0;
};

}  // namespace hb
