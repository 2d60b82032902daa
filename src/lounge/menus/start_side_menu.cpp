#include "lounge/menus/start_side_menu.h"

#include "backend/coordinator/game_coordinator.h"
#include "platform/scene/bindings.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets/button.h"

namespace hb {
namespace {

constexpr float kFadeInSeconds = 0.33F;
constexpr float kFadeOutSeconds = 0.09F;

}  // namespace

void StartSideMenu::Describe(Bindings& bind) {
    HB_FIELDS(bind, buttonGarage, buttonPartyJoin, buttonPartyLeave, buttonsMultiplayer, canvasGroup);
    HB_ACTIONS(bind, PartyLeave);
}

void StartSideMenu::SetActive(bool value) {
    canvasGroup->interactable = canvasGroup->blocksRaycasts = value;
    object->SetActive(value);
}

void StartSideMenu::Fade(bool value) {
    canvasGroup->interactable = canvasGroup->blocksRaycasts = value;
    Tween::Alpha(canvasGroup, value ? 1 : 0, value ? kFadeInSeconds : kFadeOutSeconds);
}

void StartSideMenu::PartyLeave() {
    buttonPartyLeave->object->SetActive(false);
    GameCoordinator::Instance->LeaveParty();
}

}  // namespace hb
