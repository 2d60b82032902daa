/*
 * Turns search requests into running matches. A request goes through Enqueue into a lobby, waits
 * there until Pump finds its start time reached, and leaves through Launch, which plans the seats,
 * opens the match on the host and sends the clients to it. Lobbies hold refIds, not players, and
 * the ids are looked up in the roster again at each step, so a queued player has to be withdrawn
 * before leaving the roster. The last match of an account is kept after its lobby is gone, which
 * lets a later search lead back into it.
 */
#include "standin/coordinator/matchmaker.h"

#include <ranges>

#include "platform/async/clock.h"
#include "standin/loopback.h"
#include "standin/state/battles.h"
#include "standin/state/secrets.h"

namespace hb::standin {
namespace {

constexpr uint16_t kQueueRejoin = 0;
constexpr uint16_t kQueueSearch = 1;
constexpr uint8_t kPreparedWithoutAddress = 3;
constexpr uint8_t kPreparedWithAddress = 4;
constexpr size_t kBattleIdBytes = 12;

void Abandon(const Player& player, const char* reason) {
    player.Send(Frame(Message::MATCH_ABANDONED).WriteString(reason));
}

/// A scripted player's seat is made from a blank account, which has the lowest level and tiers.
Seat SeatOf(const Account& account, uint8_t tankId, uint32_t skin, const Catalogue& catalogue) {
    const TankRow* tank = FindRow(catalogue.tanks, &TankRow::id, tankId);
    return {.userId = account.id,
            .name = account.username,
            .tankId = tankId,
            .skin = skin,
            .tankLevel = catalogue.TankLevelAt(account.TankXp(tankId)),
            .tiers = tank ? account.Tiers(*tank, catalogue) : std::vector<AbilityTier>()};
}

Seat SeatOf(const Player& player, Store& store) {
    const auto catalogue = store.Data();
    // Without a stored account, as with a scripted player, a blank one carries the player's name
    // into the seat.
    const Account account = store.Find(player.userId).value_or(Account{.username = player.name});
    if (player.IsScripted() || account.CanPlay(player.tankId, *catalogue)) {
        return SeatOf(account, player.tankId, player.skin, *catalogue);
    }
    // A client whose account may not play the chosen tank is seated in the first free one, with
    // that tank's default skin since the chosen skin belongs to another tank. The rules must list
    // at least one free tank.
    const uint8_t freeTank = catalogue->rules.alwaysFree.front();
    return SeatOf(account, freeTank, catalogue->DefaultSkinOf(freeTank), *catalogue);
}

}  // namespace

// Passes both the id the player named and the one to use. With anyArena at 7, a request for 0
// looks for arena 7 but still counts as naming none, so Rejoin may send the player back to a match
// in another arena.
void Matchmaker::Find(const Player& player, int32_t arenaId) {
    Enqueue(player, ArenaRow::kArena, arenaId, arenaId != 0 ? arenaId : settings.anyArena);
}

void Matchmaker::FindEternal(const Player& player) { Enqueue(player, ArenaRow::kEternal, 0, 0); }

void Matchmaker::Withdraw(const Player& player) {
    if (!IsQueued(player.refId)) return;
    player.Send(Frame(Message::MATCH_ABANDON_QUEUE));
    const auto isScripted = [&](int32_t refId) { return roster.Find(refId)->IsScripted(); };
    for (Lobby& lobby : lobbies) {
        for (auto& team : lobby.teams) std::erase(team, player.refId);
        // A team goes when no client is left in it, which includes an empty team, as all_of holds
        // for an empty range. From a team of 5 and 1000001, the withdrawal of 5 leaves just the
        // scripted player, so the team is dropped and, if it was the last one, the lobby below.
        std::erase_if(lobby.teams, [&](const auto& team) { return std::ranges::all_of(team, isScripted); });
    }
    std::erase_if(lobbies, [](const Lobby& lobby) { return lobby.teams.empty(); });
}

void Matchmaker::Pump() {
    // New lobbies are appended with the current time plus queueMs, so while that setting stays the
    // same the front one is due first and the rest need no look.
    while (!lobbies.empty() && lobbies.front().startMs <= Clock::Milliseconds()) {
        const Lobby due = std::move(lobbies.front());
        lobbies.erase(lobbies.begin());
        Launch(due);
    }
    if (!host) return;
    // Presence is asked of the host on each round. SetInGame returns at once when nothing changed,
    // so friends hear only of real changes.
    for (auto& [refId, player] : roster.Players()) {
        if (!player.IsScripted())
            roster.SetInGame(player, host->PresenceOf(player.userId) == MatchHost::Presence::Playing);
    }
}

void Matchmaker::Enqueue(const Player& player, uint32_t arenaType, int32_t askedArena, int32_t arenaId) {
    // A second request from somebody already queued is dropped without an answer. Rejoin has sent
    // its own answer when it returns true.
    if (IsQueued(player.refId) || Rejoin(player, askedArena)) return;

    std::vector<int32_t> team = parties.MembersWith(player.refId);
    if (team.front() != player.refId) return Abandon(player, "Only the party leader can start a battle");
    // Members who are playing or queued elsewhere are left behind, and the rest go on as a smaller
    // team. The leader is kept in any case.
    std::erase_if(team, [&](int32_t id) { return id != player.refId && (roster.Find(id)->inGame || IsQueued(id)); });

    // An arena id outweighs the type, which counts only when the id is 0. The whole team must fit
    // into one side, since parties are never split.
    const auto fits = [&](const ArenaRow& arena) {
        return (arenaId != 0 ? arena.id == arenaId : (arena.type & arenaType) != 0) && team.size() <= arena.players;
    };
    // Each party takes a team of its own, even if places stay free in another. A lobby for two
    // teams is therefore full with two lone players, and a third opens a new one.
    auto lobby = std::ranges::find_if(lobbies, [&](const Lobby& waiting) {
        return fits(waiting.arena) && waiting.teams.size() < waiting.arena.teams;
    });
    if (lobby == lobbies.end()) {
        std::vector<ArenaRow> arenas;
        std::ranges::copy_if(store.Data()->arenas, std::back_inserter(arenas), fits);
        if (arenas.empty()) return Abandon(player, "That arena is not open");
        // The first party sets the start time and later ones do not extend it. With queueMs at
        // 1500, a lobby opened at 10000 starts at 11500, so a party that joins at 11400 waits 100
        // ms.
        lobby = lobbies.insert(lobby, {arenas[random() % arenas.size()], Clock::Milliseconds() + settings.queueMs, {}});
    }
    lobby->teams.push_back(team);
    for (const int32_t refId : team)
        roster.Find(refId)->Send(Frame(Message::MATCH_IN_QUEUE).Write<uint16_t>(kQueueSearch));
}

bool Matchmaker::Rejoin(const Player& player, int32_t askedArena) {
    const auto last = lastMatches.find(player.userId);
    if (last == lastMatches.end() || !host) return false;
    const MatchPlan& plan = last->second.plan;
    // Leaving a match tells the coordinator nothing, so a player who left one and names another arena wants that one.
    if (askedArena != 0 && plan.arena.id != askedArena) return false;
    // The stored match may be over or the seat given up, so the host has the last word. Without a
    // seat there, the search goes on as a normal one.
    if (host->PresenceIn(plan.battleId, player.userId) == MatchHost::Presence::None) return false;
    player.Send(Frame(Message::MATCH_IN_QUEUE).Write<uint16_t>(kQueueRejoin));
    SendToMatch(player, last->second);
    return true;
}

bool Matchmaker::IsQueued(int32_t refId) const {
    return std::ranges::any_of(
        lobbies, [&](const Lobby& lobby) { return std::ranges::count(lobby.teams | std::views::join, refId) > 0; });
}

void Matchmaker::Launch(const Lobby& lobby) {
    const MatchPlan plan = Plan(lobby);
    // The callback copies the battle id and refers to the store itself, so it needs neither this
    // plan nor the lobby once Launch has returned. The store must outlive it.
    const auto report = [&store = store, id = plan.battleId](const std::vector<SeatResult>& results) {
        RecordBattle(store, id, results);
    };
    // No port means no host, the noServers setting, or a host that opened nothing. The lobby is
    // already gone by then, so its players have to search again.
    const std::optional<uint16_t> port = host && !settings.noServers ? host->Open(plan, report) : std::nullopt;

    for (const int32_t refId : lobby.teams | std::views::join) {
        const Player& player = *roster.Find(refId);
        if (!port) {
            player.Send(Frame(Message::MATCH_NO_SERVERS));
        } else if (!player.IsScripted()) {
            SendToMatch(player, lastMatches[player.userId] = {plan, *port});
        }
    }
}

MatchPlan Matchmaker::Plan(const Lobby& lobby) {
    const auto catalogue = store.Data();
    std::vector<SkinRow> skins;
    // Seat fillers draw only from skins whose tank is for everyone. At least one such skin and one
    // filler name must exist, because the draws take a remainder by the list sizes.
    std::ranges::copy_if(catalogue->skins, std::back_inserter(skins), [&](const SkinRow& skin) {
        const TankRow* tank = FindRow(catalogue->tanks, &TankRow::id, skin.tank_id);
        return tank && tank->IsForEveryone();
    });
    const std::vector<std::string>& names = catalogue->rules.seatFillers;
    // Names are taken in order from a random start, so none repeats before the list is used up.
    // Five names with start 3 give 3, 4, 0, 1, 2.
    size_t nextName = random() % names.size();

    MatchPlan plan{RandomHex(kBattleIdBytes), lobby.arena, {}};
    for (size_t team = 0; team < lobby.arena.teams; ++team) {
        for (size_t place = 0; place < lobby.arena.players; ++place) {
            if (team < lobby.teams.size() && place < lobby.teams[team].size()) {
                plan.seats.push_back(SeatOf(*roster.Find(lobby.teams[team][place]), store));
            } else {
                const SkinRow& skin = skins.at(random() % skins.size());
                const Account blank{.username = names[nextName++ % names.size()]};
                plan.seats.push_back(SeatOf(blank, skin.tank_id, skin.Packed(), *catalogue));
            }
            // Teams are written as single bits: the first is 1, the second 2, the third 4. The
            // byte has room for eight.
            plan.seats.back().team = static_cast<uint8_t>(1U << team);
        }
    }
    return plan;
}

void Matchmaker::SendToMatch(const Player& player, const OpenMatch& match) const {
    const ArenaRow& arena = match.plan.arena;
    Frame notice(Message::GAME_PREPARING);
    // This byte tells the client whether the address is in this notice, so it has to agree with
    // the two tests of addressFollows below. The order of the writes is the layout of the message.
    notice.Write<uint8_t>(settings.addressFollows ? kPreparedWithoutAddress : kPreparedWithAddress)
        .Write<uint8_t>(arena.teams)
        .Write<uint8_t>(arena.players)
        .Write<int32_t>(arena.id)
        .WriteString(arena.scene)
        .WriteString(arena.name)
        .Write<uint32_t>(arena.type)
        .Write<int32_t>(arena.gametime);
    if (!settings.addressFollows) notice.WriteString(kLoopback).Write<int32_t>(match.port);
    notice.Write<uint8_t>(static_cast<uint8_t>(match.plan.seats.size()));
    for (const Seat& seat : match.plan.seats) {
        notice.Write<uint8_t>(seat.team).WriteString(seat.name).Write<uint8_t>(seat.tankId).Write<uint32_t>(seat.skin);
    }
    player.Send(notice);
    if (settings.addressFollows)
        player.Send(Frame(Message::MATCH_FOUND).WriteString(kLoopback).Write<int32_t>(match.port));
}

}  // namespace hb::standin
