/*
 * Fills the leaderboard's top rows and the player's own row. Requests made before the page exists
 * are stored and replayed when it starts. The fills are coroutines that wait for the first Show,
 * or until the longest wait has passed, and then write to the rows if the page is still alive. The
 * own row is faded out while the local tank is among the top rows, which already show it.
 */
#include "presentation/pages/page_game_leaderboard.h"

#include "game/game_x.h"
#include "game/input/local_player.h"
#include "game/match/game_manager.h"
#include "game/tank/interactable_tank.h"
#include "platform/scene/bindings.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/pages/match_portraits.h"

namespace hb {
namespace {

constexpr int kLongestWaitMs = 30000;
constexpr float kFadeInSeconds = 0.8F;
constexpr float kOwnRowFadeSeconds = 0.3F;
constexpr float kTeamTintAlpha = 0.69F;
constexpr Color kAbsentColor{0.5F, 0.5F, 0.5F, 1};

void Fill(const LeaderBoardPlayer& row, const LeaderboardPlayer& player, const Ref<InteractableTank>& tank) {
    row.txtPlayerName->text = player.name;
    row.txtTakedowns->text = ToText(player.kills + player.assists);
    row.txtXP->text = ToText(player.xp);
    row.backgroundImage->color = tank ? GameX::GetTeamColor(tank->team, kTeamTintAlpha) : kAbsentColor;
    // The image goes off first, so that a row without a tank does not keep the portrait of whoever
    // was in it before.
    row.tankImage->SetEnabled(false);
    if (tank) MatchPortraits::Show(*row.tankImage, *tank);
}

/// From 1, by experience; equals keep their order. 0 for a player who is not listed.
std::ptrdiff_t RankOf(uint32_t id) {
    if (!GameManager::Instance) return 0;
    // Sorts a copy, so the game manager's own order is not disturbed.
    auto ranked = GameManager::Instance->scorePlayers;
    std::ranges::stable_sort(ranked, std::greater(), &LeaderboardPlayer::xp);
    const auto row = std::ranges::find(ranked, id, &LeaderboardPlayer::id);
    // For experience of 50, 80 and 50 the ranks are 2, 1 and 3.
    return row == ranked.end() ? 0 : row - ranked.begin() + 1;
}

}  // namespace

void LeaderBoardPlayer::Describe(Bindings& bind) {
    HB_FIELDS(bind, tankImage, txtPlayerName, txtTakedowns, txtXP, txtRank, backgroundImage);
}

void PageGameLeaderboard::Describe(Bindings& bind) { HB_FIELDS(bind, Top5, You, canvasGroup); }

void PageGameLeaderboard::OnStart() {
    for (const Ref<LeaderBoardPlayer>& row : Top5) row->object->SetActive(false);
    // The list is emptied before its requests run, so a request never changes the list that is
    // being walked.
    for (const auto& request : std::exchange(lateCallbacks, {})) request();
    // A replayed Show has set this flag by now, and the page must then stay visible.
    if (shown) return;
    object->SetActive(false);
    canvasGroup->alpha = 0;
}

void PageGameLeaderboard::Show() {
    if (!Instance) {
        lateCallbacks.emplace_back(Show);
        return;
    }
    // Only the first call releases the waiting fills; later calls just switch the page on and fade
    // it in again.
    if (!std::exchange(Instance->shown, true)) Instance->initialization.Set();
    Instance->object->SetActive(true);
    Tween::Alpha(Instance->canvasGroup, 1, kFadeInSeconds);
}

void PageGameLeaderboard::UpdateMyScore(const LeaderboardPlayer& player) {
    if (Instance) {
        Instance->FillOwnRow(player);
    } else {
        // Captures a copy, because the caller's reference may be gone when the request is
        // replayed.
        lateCallbacks.emplace_back([player] { UpdateMyScore(player); });
    }
}

void PageGameLeaderboard::SetPlayers(const std::vector<LeaderboardPlayer>& players) {
    if (Instance) {
        Instance->FillTopRows(players);
    } else {
        lateCallbacks.emplace_back([players] { SetPlayers(players); });
    }
}

// The player is taken by value, since the coroutine is suspended beyond the end of the caller's
// expression.
Task<> PageGameLeaderboard::FillOwnRow(LeaderboardPlayer player) {
    co_await initialization.Signal({}, kLongestWaitMs);
    // The page can be destroyed during the wait, and its rows must not be touched then.
    if (!IsAlive()) co_return;
    You->initialized = true;
    You->txtRank->text = "#" + ToText(RankOf(player.id));
    Fill(*You, player, LocalPlayer::tank);
    // The own row keeps its team's colour even once the tank is gone.
    You->backgroundImage->color = GameX::GetTeamColor(LocalPlayer::team, kTeamTintAlpha);
}

Task<> PageGameLeaderboard::FillTopRows(std::vector<LeaderboardPlayer> players) {
    co_await initialization.Signal({}, kLongestWaitMs);
    if (!IsAlive()) co_return;
    bool amongTop = false;
    // Stops at the shorter of the two lists; rows beyond the given players are left as they are.
    for (std::size_t index = 0; index < std::min(players.size(), Top5.size()); ++index) {
        const Ref<InteractableTank> tank = Interactable::GetTankByNid(players[index].current_nid);
        Top5[index]->object->SetActive(true);
        Fill(*Top5[index], players[index], tank);
        // Once true it stays true for the rest of the pass. The check for a tank keeps an absent
        // player from matching an absent local tank.
        amongTop = amongTop || (tank && tank == LocalPlayer::tank);
        // Runs for every row, and the last one decides. With the local tank third and the own row
        // filled, the first two rows start a fade to 1 and the third turns it to 0. An own row
        // that was never filled is not faded in.
        if (amongTop || You->initialized)
            Tween::Alpha(You->object->GetComponent<CanvasGroup>(), amongTop ? 0 : 1, kOwnRowFadeSeconds);
    }
}

}  // namespace hb
