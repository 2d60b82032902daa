#include <ranges>

#include "game/input/local_player.h"
#include "game/match/game_manager.h"
#include "game/tank/interactable_tank.h"
#include "presentation/pages/page_game_leaderboard.h"

namespace hb {
namespace {

constexpr int32_t kRetryMs = 1000;

/// The page reads the other players' rows by itself.
void ShowIfMine(const LeaderboardPlayer& row) {
    if (row.current_nid == LocalPlayer::tank->nid) PageGameLeaderboard::UpdateMyScore(row);
}

}  // namespace

void GameManager::RelayNewScore(uint8_t playerNid, const std::string& name, uint16_t kills, uint16_t deaths,
                                uint16_t assists, uint32_t xp, uint32_t id) {
    if (!LocalPlayer::tank) {
        RetryLater([=, this] { RelayNewScore(playerNid, name, kills, deaths, assists, xp, id); });
        return;
    }
    // A row of the host's own scoring also carries the player's user id, which stays.
    LeaderboardPlayer& row = RowWithId(id);
    row.id = id;
    row.xp = xp;
    row.assists = assists;
    row.kills = kills;
    row.deaths = deaths;
    row.name = name;
    row.current_nid = playerNid;
    ShowIfMine(row);
}

void GameManager::RelayLeaderBoard(const std::vector<uint8_t>& nids, const std::vector<std::string>& names,
                                   const std::vector<uint16_t>& kills, const std::vector<uint16_t>& assists,
                                   const std::vector<uint32_t>& xps, const std::vector<uint32_t>& ids) {
    if (!LocalPlayer::tank) {
        RetryLater([=, this] { RelayLeaderBoard(nids, names, kills, assists, xps, ids); });
        return;
    }
    const size_t complete = std::min({nids.size(), names.size(), kills.size(), assists.size(), xps.size(), ids.size()});
    for (size_t i = 0; i < complete; ++i) {
        RelayNewScore(nids[i], names[i], kills[i], RowWithId(ids[i]).deaths, assists[i], xps[i], ids[i]);
    }
    if (complete < ids.size()) Log::Error("Only {} of {} leaderboard rows are complete", complete, ids.size());
}

void GameManager::RetryLater(std::function<void()> call) {
    // The timer holds a call for as long as it is pending.
    std::erase_if(pendingRetries, [](const InvokingAction::Handle& retry) { return retry.use_count() == 1; });
    pendingRetries.push_back(InvokingAction::Execute(this, std::move(call), kRetryMs));
}

LeaderboardPlayer& GameManager::RowWithId(uint32_t id) {
    // Of several rows with the id, the last one counts.
    const auto row = std::ranges::find(scorePlayers | std::views::reverse, id, &LeaderboardPlayer::id);
    return row != scorePlayers.rend() ? *row : scorePlayers.emplace_back(LeaderboardPlayer{.id = id});
}

}  // namespace hb
