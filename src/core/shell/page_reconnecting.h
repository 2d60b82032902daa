#pragma once

#include "core/shell/swipe_direction.h"
#include "platform/scene/component.h"

namespace hb {

class Text;

/// Shown while the web session is restored.
class PageReconnecting : public Component {
public:
    /// How long the page stays after the session is back.
    static constexpr float kLingerSeconds = 1.33F;

    Ref<Text> text;
    /// It is shown, and holds the swipe state to restore.
    bool inProcess = false;
    SwipeDirection swipeDirection = SwipeDirection::Idle;

    /// Shows it at once, or hides it after `duration` seconds.
    void SetActive(bool active, float duration);

    void Describe(Bindings& bind) override;
    void OnEnable() override;

private:
    void DisableDelay();
    void Indicator();

    /// The dots shown.
    int32_t count = 0;
};

}  // namespace hb
