#pragma once

#include "platform/scene/component.h"

namespace hb {

class Button;
class CanvasGroup;

/// The buttons on both sides of the tank on the start page.
class StartSideMenu : public Component {
public:
    static inline Ref<StartSideMenu> Instance;

    Ref<Button> buttonGarage;
    Ref<Button> buttonPartyJoin;
    Ref<Button> buttonPartyLeave;
    /// Shown to accounts that have played their first matches.
    Ref<SceneObject> buttonsMultiplayer;
    Ref<CanvasGroup> canvasGroup;

    void SetActive(bool value);
    void Fade(bool value);
    void PartyLeave();

    void Describe(Bindings& bind) override;
    void OnCreate() override { Instance = this; }
    /// Keeps the columns between the tank carousel and the chest row, as many buttons as they hold.
    void OnLateUpdate() override;
};

}  // namespace hb
