/*
 * Turns each reported defeat into a banner or into the end of the match. Show picks one of three
 * branches and then activates the page. The two banner branches end by a timer kept in
 * `invokingPulse`, while the end of the match sets `gameOverInProgress`, waits and opens the
 * result. That flag also tells a banner timer still running to leave the screen as the game over
 * has set it.
 */
#include "presentation/pages/page_game_status.h"

#include "core/shell/canvas_manager.h"
#include "core/shell/page_message_box.h"
#include "game/input/local_player.h"
#include "game/match/game_manager.h"
#include "game/structures/interactable_spawn.h"
#include "game/tutorial/on_boarding.h"
#include "lounge/score/page_score.h"
#include "lounge/start/button_battle_ground.h"
#include "platform/io/local_store.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/hud/button_ability_bar.h"
#include "presentation/hud/emote_bar.h"
#include "presentation/hud/health_bar_manager.h"
#include "presentation/hud/mini_map.h"
#include "presentation/pages/canvas_game.h"
#include "presentation/pages/follow_players.h"
#include "presentation/pages/page_game.h"
#include "presentation/pages/page_game_respawn.h"
#include "presentation/pages/page_game_result.h"

namespace hb {
namespace {

// In milliseconds, for InvokingAction, whereas the next value is in seconds, for Invoke.
constexpr int kBannerMs = 2772;
constexpr float kGameOverSeconds = 2.7F;

/// Takes away what a player needs only while there is something to fight for.
void StandDown(bool forGood) {
    CanvasGame::ClearTransientTexts(forGood);
    ButtonAbilityBar::SetAlpha(0);
    LocalPlayer::SetActive(false);
    PageGameRespawn::Hide();
}

// The flag is set before the box goes up, because CloseOnBoardingGame, which the box calls when it
// is dismissed, reads it to decide whether to allow a reconnect.
void CompleteTutorial() {
    GameManager::onBoardingCompleted = true;
    LocalStore::SetInt("OnBoardingCompleted1666", 1);
    MessageBox box;
    box.title = "Congratulation";
    box.message = "You have defeated an Enemy Base";
    box.timeScale = 0;
    box.buttonActive = {0};
    box.closeSameAsOkay = true;
    box.onClick0 = PageGameStatus::CloseOnBoardingGame;
    PageMessageBox::Instance->Show(box);
}

}  // namespace

void PageGameStatus::Describe(Bindings& bind) {
    HB_FIELDS(bind, pageGameResult, pageGameOver, text, backgroundImage, followPlayers);
    HB_ACTIONS(bind, Close);
}

void PageGameStatus::Show(TypeTeam team) {
    if (!Instance) return;
    PageGameStatus& page = *Instance;
    // Set by ShowOwnDefeat, so the list is refreshed from the first call after the own defeat
    // onwards, whichever branch follows.
    if (page.cosmaticHack) page.followPlayers->Refresh();

    // All three must hold for a mere banner. With two teams alive in a running match a named team
    // gets one; with a single team left the same call announces the end instead.
    const bool goesOn = team != TypeTeam::Empty && GameManager::teamsAlive.size() > 1 && GameManager::isGameRunning;
    if (!goesOn) {
        page.ShowGameOver();
    } else if (team == LocalPlayer::team) {
        page.ShowOwnDefeat();
    } else {
        page.ShowOtherDefeat(team);
    }
    page.object->SetActive(true);
}

void PageGameStatus::OnEnable() {
    if (init) text->SetEnabled(true);
}

void PageGameStatus::Hide() {
    if (Instance) Instance->object->SetActive(false);
}

void PageGameStatus::ShowOwnDefeat() {
    cosmaticHack = true;
    // Without a base to be found the camera stays where it is, and the rest goes on.
    if (const auto platform = InteractableSpawn::GetBase(LocalPlayer::team))
        CameraManager::TravelToPosition(platform->object->Position());
    PageGame::Instance->abilityBar->SetActive(false);
    StandDown(false);
    text->text = "Your Base\nwas defeated";
    text->SetEnabled(true);
    backgroundImage->SetEnabled(true);
    // The timer of an earlier banner would switch this text off too soon: if another team fell
    // 1000 ms ago, the text would go after 1772 ms instead of 2772.
    InvokingAction::Remove(invokingPulse);
    invokingPulse = InvokingAction::Execute(this, [this] { EndOwnDefeat(); }, kBannerMs);
}

void PageGameStatus::EndOwnDefeat() {
    EmoteBar::SetAlpha(0);
    // The match may have ended while the banner stood. The backdrop then belongs to the game over
    // and must stay on, and the follow list must stay closed.
    if (gameOverInProgress) return;
    backgroundImage->SetEnabled(false);
    text->SetEnabled(false);
    if (GameManager::isGameRunning) followPlayers->object->SetActive(true);
}

void PageGameStatus::ShowOtherDefeat(TypeTeam team) {
    text->text = "Team " + ToText(team) + " was Defeated";
    text->SetEnabled(true);
    backgroundImage->SetEnabled(false);
    invokingPulse = InvokingAction::Execute(this, [this] { text->SetEnabled(false); }, kBannerMs);
}

void PageGameStatus::ShowGameOver() {
    // Only the first call gets through, so a further defeat reported during the wait neither
    // repeats the announcement nor schedules the result a second time.
    if (std::exchange(gameOverInProgress, true)) return;
    pageGameOver->SetActive(true);
    followPlayers->object->SetActive(false);
    StandDown(true);
    MiniMap::SetCanvasGroupAlpha(0);
    // The arena's bars step back with the match, rather than show through the dim and lie under the result's rows.
    HealthBarManager::SetActiveAll(false);
    backgroundImage->SetEnabled(true);
    text->SetEnabled(false);
    if (GameManager::onBoarding && OnBoarding::Instance) OnBoarding::Instance->TapClear();
    Invoke("ShowPageGameResult", kGameOverSeconds, [this] { ShowPageGameResult(); });
}

void PageGameStatus::ShowPageGameResult() {
    // StandDown did this when the match ended, but texts may have come up in the 2.7 seconds
    // since.
    CanvasGame::ClearTransientTexts(true);
    EmoteBar::SetAlpha(0);
    PageGame::Instance->topBar->object->SetActive(false);
    pageGameOver->SetActive(false);
    pageGameResult->object->SetActive(true);
    if (GameManager::onBoarding) CompleteTutorial();
}

void PageGameStatus::CloseOnBoardingGame(const std::string& dummy) {
    PageGame::CloseForced(dummy);
    if (GameManager::onBoardingCompleted) ButtonBattleGround::allowReconnect = true;
}

void PageGameStatus::Close() {
    // The score page is optional; the lounge opens either way.
    if (CanvasManager::pageScore) CanvasManager::pageScore->SetActive(true);
    CanvasManager::LoungeActive(true);
}

}  // namespace hb
