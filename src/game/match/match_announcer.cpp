/*
 * Connects the game-wide unit events to the roster page, the toasts and the tutorial. Each
 * listener is registered under the manager and reads its current phase when the event fires, so
 * one event can have different effects as the match moves on. Joins and replaced bots change the
 * roster in every phase.
 */
#include "game/match/match_announcer.h"

#include "core/shell/message_manager.h"
#include "game/match/game_manager.h"
#include "game/tank/interactable_tank.h"
#include "game/tutorial/on_boarding.h"
#include "net/objects/game_events.h"
#include "presentation/pages/joined_players.h"

namespace hb {
namespace {

constexpr float kToastSeconds = 5;

void Announce(const Ref<Interactable>& who, std::string_view what) {
    const Ref<InteractableTank> tank = who.As<InteractableTank>();
    // Units other than tanks have no player name to show, and the player's own tank gets no toast.
    if (!tank || tank->isLocalObject) return;
    MessageManager::Set(fmt::format("<color=purple>{} {}</color>", tank->playerName, what), kToastSeconds);
}

}  // namespace

void LinkGameEvents(GameManager& manager) {
    using Who = const Ref<Interactable>&;
    GameEvents::OnPlayerJoined.Add(&manager, [](Who who) { JoinedPlayers::BufferPlayer(who.As<InteractableTank>()); });
    GameEvents::OnAiReplaced.Add(&manager, [](Who who) { JoinedPlayers::RemovePlayer(who->nid); });
    GameEvents::OnPlayerLeft.Add(&manager, [&manager](Who who) {
        // Running is tested first, so a set that also holds Joining gives a toast and leaves the
        // roster as it is.
        if (HasAny(manager.bitGame, BitGame::Running)) {
            Announce(who, "Left");
        } else if (HasAny(manager.bitGame, BitGame::Joining)) {
            JoinedPlayers::RemovePlayer(who->nid);
        }
    });
    GameEvents::OnPlayerRejoin.Add(&manager, [&manager](Who who) {
        if (HasAny(manager.bitGame, BitGame::Running)) Announce(who, "Rejoined");
    });
    GameEvents::OnInteractableKilled.Add(&manager, [&manager](Who) {
        // Outside the tutorial the test stops before the exchange, so the flag stays unset. In it,
        // the first kill gets false back and goes on; later ones get true and return.
        if (!GameManager::onBoarding || std::exchange(manager.onBoardingFirstKill, true)) return;
        if (OnBoarding::Instance) OnBoarding::Instance->TextOverlayAbilities();
    });
}

}  // namespace hb
