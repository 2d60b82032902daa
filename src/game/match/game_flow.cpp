/*
 * Keeps the roster of a match as teams of slots, each held by a person or by a bot placeholder.
 * CreateGame fills the teams with placeholders, AddPlayer puts a person in the place of one, and
 * RemovePlayer turns a person's slot back into one. The joined flag marks slots in play; SpawnAi
 * and RemoveAI switch it for bots. CreateGame must run first, since the other GameFlow functions
 * use the game it makes.
 */
#include "game/match/game_flow.h"

#include "game/structures/interactable_spawn.h"
#include "game/tank/interactable_tank.h"

namespace hb {
namespace {

using Slot = std::shared_ptr<GameFlow::Player>;

// Returns shared ownership, so the caller can go on using a slot while it is taken out of the
// team, or null if none matches.
template <class Predicate>
Slot FirstSlot(const GameFlow::Team& team, Predicate matches) {
    const auto found = std::ranges::find_if(team.players, [&](const Slot& slot) { return matches(*slot); });
    return found != team.players.end() ? *found : nullptr;
}

// Checks the index against the table of possible teams, not against this match. In a match of two
// teams, index 2 passes here and TeamAt then throws.
bool IsTeamIndex(uint8_t tid, std::string_view operation) {
    if (tid < GameFlow::teamIndexer.size()) return true;
    Log::Error("Access violation in Game.{} [Team size < teamID {{{}}} ]", operation, tid);
    return false;
}

/// The team that the index names, which the match must have.
GameFlow::Team& TeamAt(std::vector<GameFlow::Team>& teams, uint8_t tid) {
    const auto team = std::ranges::find(teams, GameFlow::teamIndexer.at(tid), &GameFlow::Team::team);
    if (team == teams.end()) throw std::out_of_range(fmt::format("The match has no team {}", tid));
    return *team;
}

Ref<SceneObject> NextFreePoint(TypeTeam team) {
    const Ref<InteractableSpawn> platform = InteractableSpawn::GetBase(team);
    // Without a platform for the team the point is empty, and callers still add their slot.
    return platform ? platform->GetMatchmadePoint() : Ref<SceneObject>();
}

}  // namespace

void GameFlow::Game::AddAi(uint8_t tid) {
    if (!IsTeamIndex(tid, "AddAI")) return;
    Team& team = TeamAt(teams, tid);
    // The bot is not in play yet, but it reserves a spawn point that a person who replaces it
    // takes over.
    team.players.push_back(std::make_shared<Player>(Player{.ai = true, .spawnPoint = NextFreePoint(team.team)}));
}

Task<bool> GameFlow::Game::AddPlayer(uint8_t tid, std::shared_ptr<Player> player) {
    if (!IsTeamIndex(tid, "AddPlayer")) co_return false;
    const Slot placeholder = FirstSlot(TeamAt(teams, tid), [](const Player& slot) { return slot.ai; });
    // Added before the wait below, so the player already counts in the team while a bot's tank is
    // loading. Until the placeholder is erased, the team has one slot more.
    TeamAt(teams, tid).players.push_back(player);
    if (placeholder) {
        // A bot in play may still be loading its tank, and its slot is removed only after that has
        // finished. One that is not in play is replaced at once.
        if (placeholder->joined) co_await placeholder->tank->fullyLoadedLight.Signal();
        player->spawnPoint = placeholder->spawnPoint;
        // The team is looked up again, since a reference taken before the wait could have gone
        // stale in the meantime.
        std::erase(TeamAt(teams, tid).players, placeholder);
    } else {
        // No placeholder was left, so the team grows by a slot and asks for a point of its own. If
        // there is none, the player still stays in the team.
        player->spawnPoint = NextFreePoint(TeamAt(teams, tid).team);
        if (!player->spawnPoint) Log::Info("Oops... spawnPoint was null");
    }
    // The host spawns the tank at the point that has just been chosen.
    if (!player->tank) co_await NextFrame();
    co_await player->tank->fullyLoadedLight.Signal();
    co_return true;
}

void GameFlow::Game::SpawnAi() {
    const auto inPlay = [](const Team& team) { return std::ranges::count(team.players, true, &Player::joined); };
    // Persons and bots in play count alike, and the first of equal teams wins: with 2, 1 and 1 in
    // play, the second team gets the bot.
    const auto emptiest = std::ranges::min_element(teams, {}, inPlay);
    const Slot bot = emptiest == teams.end()
                         ? nullptr
                         : FirstSlot(*emptiest, [](const Player& slot) { return slot.ai && !slot.joined; });
    if (!bot) throw std::out_of_range("There is no placeholder to put in play");
    bot->joined = true;
}

void GameFlow::CreateGame(uint8_t teams, uint16_t players) {
    // Tested before the current game is replaced, so a refused call leaves it untouched. The
    // unchecked index into teamIndexer below relies on this.
    if (teams > GameFlow::teamIndexer.size()) throw std::invalid_argument("A match has at most four teams");
    game = std::make_shared<Game>();
    game->playersPerTeam = players;
    for (uint8_t tid = 0; tid < teams; ++tid) {
        game->teams.push_back({.team = teamIndexer[tid]});
        // Two teams of three players start with six placeholders, none of them in play.
        for (int slot = 0; slot < players; ++slot) game->AddAi(tid);
    }
}

Task<bool> GameFlow::AddPlayer(uint8_t teamId, std::string userid, std::string username, uint8_t tankId,
                               uint32_t skinId, int32_t refId) const {
    // Marked as joined from the start, so the player counts when SpawnAi balances the teams, even
    // before the tank has loaded.
    Player player{.userID = std::move(userid),
                  .joined = true,
                  .userName = std::move(username),
                  .tankID = tankId,
                  .skinID = skinId,
                  .refID = refId};
    return game->AddPlayer(teamId, std::make_shared<Player>(std::move(player)));
}

void GameFlow::RemovePlayer(const std::string& user_id) const {
    for (const Team& team : game->teams) {
        const Slot leaving = FirstSlot(team, [&](const Player& slot) { return slot.userID == user_id; });
        if (!leaving) continue;
        // The slot stays in the team with its spawn point, ready for AddPlayer or SpawnAi to use
        // again. Clearing the id keeps a later search from finding the person who left.
        leaving->ai = true;
        leaving->joined = false;
        leaving->userID.clear();
    }
}

void GameFlow::RemoveAI(TypeTeam aiTeam) const {
    const auto team = std::ranges::find(game->teams, aiTeam, &Team::team);
    if (team == game->teams.end()) {
        Log::Warning("[WARNING] Null team for RemoveAI [{}]", ToText(aiTeam));
        return;
    }
    const Slot bot = FirstSlot(*team, [](const Player& slot) { return slot.ai && slot.joined; });
    if (!bot) throw std::out_of_range("The team has no bot in play");
    // The bot leaves play but keeps its slot, so SpawnAi can pick it again.
    bot->joined = false;
}

bool GameFlow::SpawnAi() const {
    const auto hasFreeSlot = [](const Team& team) { return !std::ranges::all_of(team.players, &Player::joined); };
    // Game::SpawnAi throws when it finds no placeholder, so a full match is answered here with
    // false instead.
    if (std::ranges::none_of(game->teams, hasFreeSlot)) return false;
    game->SpawnAi();
    return true;
}

}  // namespace hb
