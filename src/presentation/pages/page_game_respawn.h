#pragma once

#include "core/signals/invoking_action.h"
#include "platform/scene/component.h"

namespace hb {

class Text;

/// Counts down to the local tank's respawn, over an arena drained of colour.
class PageGameRespawn : public Component {
public:
    static inline Ref<PageGameRespawn> Instance;

    Ref<Text> text;

    /// Shows `counter` down to 0, a second each.
    static void SetActive(bool shown, uint8_t counter);
    static void Hide() { SetActive(false, 0); }

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    void ShowSecondsLeft();
    void Tick();

    int16_t secondsLeft = 0;
    InvokingAction::Handle pendingTick;
};

}  // namespace hb
