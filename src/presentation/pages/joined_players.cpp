/*
 * Builds the roster's columns from the arena and seats tanks as they join. A tank that arrives
 * while the roster is active is seated at once; otherwise it waits in a queue, which is worked off
 * from the moment the object is enabled. Seating takes the first empty seat of the tank's team and
 * records it under the tank's nid, and removal uses that record to free the seat again.
 */
#include "presentation/pages/joined_players.h"

#include "core/shell/canvas_hack.h"
#include "game/game_x.h"
#include "game/match/game_manager.h"
#include "game/tank/interactable_tank.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/pages/joined_player.h"

namespace hb {
namespace {

constexpr float kTeamTintAlpha = 0.69F;
constexpr float kUnbufferSeconds = 1;

}  // namespace

void JoinedPlayers::Describe(Bindings& bind) { HB_FIELDS(bind, rowTemplate, audioSource, text, columns, titles); }

void JoinedPlayers::OnCreate() {
    Instance = this;
    CanvasHack::JoinedPlayers(Rect::Of(object));
}

void JoinedPlayers::OnStart() {
    object->SetActive(false);
    text->text = GameManager::arena.name;
    for (std::size_t index = 0; index < kTeams.size(); ++index) {
        const bool plays = index < GameManager::arena.teams;
        columns[index]->SetActive(plays);
        titles[index]->object->SetActive(plays);
        if (!plays) continue;

        const Color tint = GameX::GetTeamColor(kTeams[index], kTeamTintAlpha);
        titles[index]->color = tint;
        auto& seats = constTeamsList[kTeams[index]];
        // Only tops the column up to the arena's player count, so seats that exist already are
        // kept.
        while (seats.size() < GameManager::arena.players) {
            seats.push_back(rowTemplate.Instantiate(columns[index])->GetComponent<JoinedPlayer>());
            // The seat's fill copies this tint when a player is added.
            seats.back()->backgroundImage->color = tint;
        }
    }
}

void JoinedPlayers::OnDisable() {
    for (const Ref<Image>& title : titles) title->object->SetActive(false);
}

void JoinedPlayers::SetActive(bool shown) {
    if (Instance) Instance->object->SetActive(shown);
}

void JoinedPlayers::BufferPlayer(InteractableTank* tank) {
    if (!Instance || tank == nullptr) return;
    if (Instance->object->IsActive()) {
        Instance->AddPlayer(*tank);
    } else {
        Instance->bufferedPlayers.emplace_back(tank);
    }
}

void JoinedPlayers::UnbufferTanks() {
    // References to tanks that are gone go first, so the front of the queue can be dereferenced
    // below.
    std::erase_if(bufferedPlayers, [](const auto& tank) { return !tank; });
    if (bufferedPlayers.empty()) return;
    AddPlayer(*bufferedPlayers.front());
    bufferedPlayers.pop_front();
    // Each call seats one tank and books the next call; the chain ends at the call that finds the
    // queue empty.
    Invoke("UnbufferTanks", kUnbufferSeconds, [this] { UnbufferTanks(); });
}

void JoinedPlayers::AddPlayer(const InteractableTank& tank) {
    if (tank.isLocalObject) ShuffleTeamOrder(tank.team);
    audioSource->Play();
    const auto seats = constTeamsList.find(tank.team);
    if (seats == constTeamsList.end()) {
        Log::Error("Team key not found in JoinPlayers");
        return;
    }
    const auto seat = std::ranges::find_if(seats->second, [](const auto& each) { return each->empty; });
    // With every seat of the team taken, the tank gets no seat and no entry in playerList.
    if (seat == seats->second.end()) return;
    (*seat)->Added(tank);
    playerList[tank.nid] = *seat;
}

void JoinedPlayers::ShuffleTeamOrder(TypeTeam team) {
    // Moves each team that precedes the given one to the end, in turn. From the order A, B, C, D
    // with team C, A and then B go last, which leaves C, D, A, B.
    for (std::size_t index = 0; index < kTeams.size() && kTeams[index] != team; ++index)
        columns[index]->SetAsLastSibling();
}

void JoinedPlayers::RemovePlayer(uint8_t nid) {
    if (!Instance) return;
    // A tank that is still queued has no seat yet, so dropping it from the queue is all there is
    // to do.
    if (std::erase_if(Instance->bufferedPlayers, [nid](const auto& tank) { return tank && tank->nid == nid; }) > 0)
        return;
    if (const auto seat = Instance->playerList.extract(nid)) {
        seat.mapped()->Removed();
    } else {
        Log::Info("Didn't find JoinPlayer Element to remove with nid:{}", nid);
    }
}

}  // namespace hb
