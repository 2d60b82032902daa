/*
 * Covers the lounge with a message over a randomly picked background, and can time its own return.
 * `SetText` arms the return; `ReturnToLounge` hides the page, brings the tank selector back and
 * then resets the play button. `OnDisable` drops the pending return, so a page hidden early does
 * not act later.
 */
#include "core/shell/page_pre_game.h"

#include "backend/coordinator/game_coordinator.h"
#include "core/shell/canvas_manager.h"
#include "lounge/start/button_battle_ground.h"
#include "lounge/tanks/my_tank_selector.h"
#include "platform/math/random.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

constexpr int kPlayButtonDelayMs = 100;

void RestorePlayButton() {
    if (!ButtonBattleGround::Instance || !GameCoordinator::Instance) return;
    const bool leads = GameCoordinator::Instance->social.LocalOwnsParty();
    ButtonBattleGround::Instance->SetButtonState(leads ? ButtonBattleGround::kBattle
                                                       : ButtonBattleGround::kWaitingForLeader);
}

}  // namespace

void PagePreGame::Describe(Bindings& bind) {
    HB_FIELDS(bind, text, loadingPanel, loadingText, loadingImage, imageRaw, imageBackgrounds);
}

void PagePreGame::OnCreate() {
    Instance = this;
    SetActive(false);
}

void PagePreGame::OnEnable() {
    if (imageBackgrounds.empty()) return;
    imageRaw->texture = imageBackgrounds[Random::Range(0, static_cast<int>(imageBackgrounds.size()))];
}

void PagePreGame::OnDisable() {
    InvokingAction::Remove(invokingAction);
    CanvasManager::ReleaseSwipe();
    ButtonBattleGround::buttonPressed = false;
}

void PagePreGame::SetText(const std::string& message, int duration, bool onRouteLounge) {
    text->text = message;
    SetActive(true);
    InvokingAction::Remove(invokingAction);
    // Without `onRouteLounge` the `duration` goes unused and the page stays until something hides
    // it; an earlier pending return is cancelled either way.
    if (onRouteLounge) invokingAction = InvokingAction::Execute(this, [this] { ReturnToLounge(); }, duration);
}

void PagePreGame::ReturnToLounge() {
    SetActive(false);
    if (MyTankSelector::Instance) MyTankSelector::Instance->SetActive(true);
    // Not tied to this page, so the button is restored even if the page is destroyed meanwhile.
    InvokingAction::Execute(RestorePlayButton, kPlayButtonDelayMs);
}

void PagePreGame::ResetLoading() { loadingImage->fillAmount = 0; }

}  // namespace hb
