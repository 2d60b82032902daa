/*
 * Runs the match page, from its ability buttons and clocks to the way out. Leaving normally takes
 * two passes through Close: the first opens the question, whose button calls CloseForced, and that
 * calls Close again with the bypass set, which brings the lounge back. Disabling the page is what
 * cleans up the local player, the match, the respawn page and the portraits. Times are handed on
 * to two child pages that are looked up on creation.
 */
#include "presentation/pages/page_game.h"

#include "abilities/framework/ability.h"
#include "core/logging/debug.h"
#include "core/shell/canvas_hack.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/page_message_box.h"
#include "core/shell/page_pre_game.h"
#include "core/tables/tables.h"
#include "game/input/local_player.h"
#include "game/match/game_manager.h"
#include "game/tank/interactable_tank.h"
#include "lounge/audio/audio_2d.h"
#include "net/daemon/network_daemon.h"
#include "platform/scene/bindings.h"
#include "platform/ui/rect.h"
#include "presentation/hud/button_ability.h"
#include "presentation/hud/emote_bar.h"
#include "presentation/hud/floating_text_manager.h"
#include "presentation/pages/match_portraits.h"
#include "presentation/pages/page_game_countdown.h"
#include "presentation/pages/page_game_respawn.h"
#include "presentation/pages/page_game_status.h"
#include "presentation/pages/page_game_waittime.h"

namespace hb {
namespace {

constexpr int kLeaveSound = 0;
/// The box that asks whether to leave the match.
constexpr const char* kQuitQuestion = "QuitGame";

void AskToQuit() {
    MessageBox box;
    box._id = kQuitQuestion;
    box.title = GameManager::onBoarding ? "Quit" : "Quit Game";
    box.message =
        GameManager::onBoarding ? "Do you really want to Quit On Boarding premature?" : "Do you really want to Quit?";
    // Button 0 leads to CloseForced; no handler is set here for button 1.
    box.buttonActive = {0, 1};
    box.onClick0 = PageGame::CloseForced;
    if (PageMessageBox::Instance) PageMessageBox::Instance->Show(box);
}

/// " - " and the kind of an ability that registered and has been destroyed since; empty for one that never did.
std::string KindOfLost(uint8_t tankNid, uint8_t id) {
    const bool registered = std::ranges::any_of(Ability::abilities, [&](const Ability::Registration& each) {
        return each.tankNid == tankNid && each.id == id;
    });
    // An id without a table row is reported with the default TypeAbility value.
    const DataAbility* row = FindRow(AbilityIO::data, &DataAbility::id, id);
    return registered ? " - " + ToText(row != nullptr ? row->type : TypeAbility{}) : "";
}

}  // namespace

// The box's button is what closes the match, so the box goes first, and gives back the time scale it set.
void PageGame::CloseForced(const std::string& /*dummy*/) {
    PageMessageBox::Instance->Cancel();
    Close(true);
}

void PageGame::Describe(Bindings& bind) {
    HB_FIELDS(bind, buttonTemplate, topBar, emoteBar, abilityBar);
    HB_ACTIONS(bind, Close);
}

void PageGame::OnCreate() {
    Instance = this;
    // The search includes inactive children, as either page may be switched off at this moment.
    // Both results are static, so the time setters need no Instance.
    pageGameWaittime = object->GetComponentInChildren<PageGameWaittime>(Inactive::Include);
    pageGameCountdown = object->GetComponentInChildren<PageGameCountdown>(Inactive::Include);
    CanvasHack::PageGame(topBar, Rect::Of(abilityBar));
}

void PageGame::OnStart() {
    PageGameStatus::Hide();
    if (GameManager::onBoarding && PagePreGame::Instance) PagePreGame::Instance->SetActive(false);
}

void PageGame::OnDisable() {
    // A match that ends or is lost while the player is asked whether to leave it takes the question with it, which
    // would otherwise stand over the results and the lounge.
    if (PageMessageBox::Instance) PageMessageBox::Instance->CancelIfShowing(kQuitQuestion);
    LocalPlayer::Cleanup();
    GameManager::Cleanup(true);
    // Hiding the respawn page also removes its pending tick and ends the camera effect, so neither
    // outlasts the match.
    PageGameRespawn::Hide();
    // The next match starts with an empty cache and has its portraits made anew.
    MatchPortraits::Clear();
}

void PageGame::OnApplicationPause(bool paused) {
    // Pausing the app only raises the question, so the match is still there if the player comes
    // back and stays; resuming does nothing here.
    if (paused) Close(false);
}

void PageGame::SetActive(bool isActive) {
    // The floating texts hang on an object of their own, which has to be switched along with the
    // page.
    if (FloatingTextManager::Instance) FloatingTextManager::Instance->object->SetActive(isActive);
    object->SetActive(isActive);
}

// Needs a tank that is not null and whose abilities have registered already: an id that
// Ability::Find doesn't know is logged and gets no button, and nothing here tries it again later.
void PageGame::CreateAbilitiyButtons(InteractableTank* myTank) {
    if (!Instance) return;
    // A tank that is already set is kept, so a later call does not replace it.
    if (!ButtonAbility::myTank) ButtonAbility::myTank = myTank;
    Instance->abilityBar->SetActive(true);
    for (const uint8_t id : myTank->data.abilities) {
        const Ref<Ability> ability = Ability::Find(myTank->nid, id);
        if (!ability) {
            Debug::Log(fmt::format("Error in CreateAbilitiyButtons ID:{}{}", id, KindOfLost(myTank->nid, id)));
        } else if (!HasAny(ability->stats.type, TypeAbility::Shot)) {
            const auto button =
                Instance->buttonTemplate.Instantiate(Instance->abilityBar)->GetComponent<ButtonAbility>();
            // The button is given its id and ability here, straight after it is made, and is then
            // entered under the id alone, without the tank's nid.
            button->id = id;
            button->ability = ability;
            Ability::buttons[id] = button;
        }
    }
}

void PageGame::Close(bool bypass) {
    if (!bypass) {
        AskToQuit();
        return;
    }
    // The intermission scene is switched on only while the daemon still reports a running game,
    // and before the lounge is activated.
    if (NetworkDaemon::gameRunning && CanvasManager::intermissionScene)
        CanvasManager::intermissionScene->SetActive(true);
    if (Audio2D::Instance) Audio2D::Instance->PlayOneShot(kLeaveSound);
    CanvasManager::LoungeActive(true);
}

void PageGame::WaittimeSet(int16_t waittime) {
    // A time that arrives before OnCreate has found the child page is dropped, not stored; the two
    // setters below do the same.
    if (pageGameWaittime) pageGameWaittime->Set(waittime);
}

void PageGame::GametimeSet(int16_t gametime) {
    if (pageGameCountdown) pageGameCountdown->GametimeSet(gametime);
}

void PageGame::OvertimeSet(int16_t overtime) {
    if (pageGameCountdown) pageGameCountdown->OvertimeSet(overtime);
}

}  // namespace hb
