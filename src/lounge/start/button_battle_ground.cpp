/*
 * Shows the match state on the start page's button and turns presses into match requests or the
 * tutorial. `SetButtonState` maps the requested state to the one shown, then takes colour, texts
 * and refusal message from a table. `TakePress` is the common gate for both kinds of press: it
 * sets a flag shared by all these buttons and locks the page swipe. The lock has to be released
 * again when a search ends without the pre-game page coming up.
 */
#include "lounge/start/button_battle_ground.h"

#include "backend/coordinator/game_coordinator.h"
#include "core/logging/debug.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/page_message_box.h"
#include "core/shell/page_pre_game.h"
#include "game/tutorial/on_boarding_io.h"
#include "lounge/audio/audio_2d.h"
#include "lounge/start/page_start.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

using Play = ButtonBattleGround;

struct Look {
    uint8_t state;
    Color face;
    const char* name;
    const char* description;
    /// None for a state that takes presses.
    const char* errorMessage = nullptr;
};

constexpr const char* kRestoring = "Please wait while we are restoring your connection!";
// States are looked up by value, not by position, because their numbers have a gap between 5 and
// 8.
constexpr Look kLooks[] = {
    {Play::kBattle, {1, 0.682F, 0, 1}, "Battle", "Random Arena"},
    {Play::kReady, {0, 1, 0, 1}, "I am Ready!", "Random Arena"},
    {Play::kNotReady, {1, 0, 0, 1}, "Not Ready", "Random Arena"},
    {Play::kRejoin, {1, 0.922F, 0.016F, 1}, "Rejoin Battle", "Random Arena"},
    {Play::kSearching, {0, 0, 1, 1}, "Finding Battle", "Please wait", "Please wait while we connect you to a server"},
    {Play::kWaitingForLeader,
     {0, 1, 1, 1},
     "Waiting Party Leader",
     "",
     "Please wait for the party leader to start the game!"},
    {Play::kRestoringConnection, {0.5F, 0.5F, 0.5F, 1}, "Reconnecting", "Please wait", kRestoring},
    {Play::kConnecting, {1, 1, 1, 1}, "Connecting", "Please wait", kRestoring},
};

constexpr int32_t kGreyButtonWarningMs = 17'000;
constexpr uint8_t kTutorialTank = 2;

// Returning from a match turns the wait for the leader into a rejoin. Once the coordinator has
// authorized the player, the reconnecting and connecting states have nothing left to wait for, so
// 8 or 9 becomes 0, the battle state.
uint8_t StateShownFor(uint8_t index) {
    if (index == Play::kWaitingForLeader && Play::allowReconnect) return Play::kRejoin;
    const bool authorized = GameCoordinator::Instance && GameCoordinator::Instance->IsAuthorized();
    return authorized && (index == Play::kRestoringConnection || index == Play::kConnecting) ? Play::kBattle : index;
}

void LogGreyStateError() {
    Debug::LogError(fmt::format("Play Button state is still GREY after {} seconds!", kGreyButtonWarningMs / 1000));
}

}  // namespace

void ButtonBattleGround::Describe(Bindings& bind) {
    HB_FIELDS(bind, id, textName, textDesc, imageButton);
    HB_ACTIONS(bind, StartBattle, StartOnBoarding);
}

void ButtonBattleGround::OnCreate() {
    // The first button created becomes `Instance`; later ones leave here and keep the look they
    // were laid out with.
    if (Instance) return;
    Instance = this;
    SetButtonState(kConnecting);
    // With the tutorial done it stays, or nothing would show while connecting, nor after a match that set no state.
    if (!PageStart::TutorialIsDone()) imageButton->object->SetActive(false);
}

void ButtonBattleGround::OnEnable() {
    // The flag is static, so enabling one of these buttons lets all of them take presses again.
    buttonPressed = false;
    InvokingAction::Remove(greyStateWarning);
}

void ButtonBattleGround::SetButtonState(uint8_t index) {
    if (!IsAlive()) return;
    // The exchange stores the new state and yields the old one, which tells whether a search has
    // just ended.
    const bool wasSearching = std::exchange(buttonState, StateShownFor(index)) == kSearching;
    // This has to run before the flag is cleared below: `EndUnansweredPress` does nothing without
    // a held press, and the swipe would stay locked.
    if (wasSearching && (buttonState == kRestoringConnection || buttonState == kBattle)) EndUnansweredPress();
    if (buttonState == kBattle) buttonPressed = false;

    // Removed on every state change, so the 17 seconds start afresh and a button that has left the
    // grey state logs nothing.
    InvokingAction::Remove(greyStateWarning);
    if (buttonState == kRestoringConnection) {
        greyStateWarning = InvokingAction::Execute(this, LogGreyStateError, kGreyButtonWarningMs);
    }
    // A state without a row, such as 6, keeps the previous face, texts and readiness.
    if (const Look* look = std::ranges::find(kLooks, buttonState, &Look::state); look != std::end(kLooks)) {
        imageButton->color = look->face;
        textName->text = look->name;
        textDesc->text = look->description;
        buttonIsActive = look->errorMessage == nullptr;
        if (!buttonIsActive) errorMessage = look->errorMessage;
    }
    if (PageStart::TutorialIsDone()) imageButton->object->SetActive(true);
}

void ButtonBattleGround::EndUnansweredPress() {
    // Once the pre-game page has come up, hiding it is what ends the press's lock.
    if (!buttonPressed || (PagePreGame::Instance && PagePreGame::Instance->object->IsActive())) return;
    buttonPressed = false;
    CanvasManager::ReleaseSwipe();
}

bool ButtonBattleGround::TakePress() {
    // Tests and sets the flag in one step, so a second press is turned away before it can lock the
    // swipe again.
    if (std::exchange(buttonPressed, true)) return false;
    CanvasManager::LockSwipe();
    // Buttons for a particular arena first close the open sub-page and the zoom; the one with id 0
    // skips this.
    if (id != 0) {
        CanvasLounge::Instance->CloseActiveSubPage();
        CanvasLounge::Instance->ZoomClose({}, 0);
    }
    return true;
}

void ButtonBattleGround::StartBattle() {
    // Only the start page's button is held back by its state; the others go straight to the press
    // gate. A refused press shows the state's message, except while connecting, when it is
    // silently ignored.
    if (Instance != this || buttonIsActive || allowReconnect) {
        if (!TakePress()) return;
        GameCoordinator::Instance->FindMatch(id);
        Audio2D::PlayOneShot(Audio2D::kConfirm);
    } else if (buttonState == kSearching || buttonState == kWaitingForLeader || buttonState == kRestoringConnection) {
        PageMessageBox::Instance->Show({.title = "!", .message = errorMessage, .buttonActive = {0}});
    }
}

void ButtonBattleGround::StartOnBoarding() {
    // Sharing the gate with `StartBattle` keeps the tutorial from starting while a match request
    // holds the press, and the other way round.
    if (TakePress()) OnBoardingIO::Instance->StartOnBoarding(kTutorialTank);
}

}  // namespace hb
