#pragma once

#include "platform/scene/component.h"

namespace hb {

class Rect;

/// The lounge's first page: the player's tank, and the play button or, for a new player, the tutorial button.
class PageStart : public Component {
public:
    static inline Ref<PageStart> Instance;

    /// Holds the buttons and the chest slots.
    Ref<Rect> battleButtonLootBoxArea;
    Ref<SceneObject> buttonBattle;
    Ref<SceneObject> buttonOnBoarding;

    static bool TutorialIsDone();
    /// Shows the tank that was last used and may still be played, else the first free one. Does nothing while there
    /// is no start page.
    static void CreateTank();
    void StartBattleEternal();
    /// The back key on the home page, with nothing open over it.
    void Quit();

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnStart() override;

private:
    /// The play or tutorial button, and the side menu's multiplayer buttons, as the account's flags allow.
    void ShowButtons();
    /// Keeps the battle area between the bottom menu and the front of the player's stand, as the screen's shape puts
    /// them: lower where its place would cover the stand, and smaller where even the lowest would.
    void FitBattleArea();
};

}  // namespace hb
