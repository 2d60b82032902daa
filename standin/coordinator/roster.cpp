/*
 * Holds the players who are online, by refId, and tells clients when others come, go, start
 * playing or change their name. These reports are built by StatusOf and sent through Announce.
 * Scripted players enter by the same Add as others, but they have no socket, so what is sent to
 * them goes nowhere. Search reaches beyond the map to the stored accounts.
 */
#include "standin/coordinator/roster.h"

#include "platform/async/clock.h"

namespace hb::standin {
namespace {

/// Far above the ids of accounts, which count from 1.
constexpr int32_t kFirstScriptedRefId = 1000001;
constexpr size_t kMostSearchResults = 20;

Frame StatusOf(const Player& player, bool online) {
    return Frame(Message::SOCIAL_PLAYER_STATUS_CHANGE)
        .Write<bool>(online)
        .Write<int32_t>(player.refId)
        .WriteString(player.name)
        .Write<int32_t>(static_cast<int32_t>((Clock::Milliseconds() - player.onlineSinceMs) / 1000))
        .Write<bool>(player.inGame);
}

}  // namespace

Roster::Roster(Store& store) : store(store) {
    const auto catalogue = store.Data();
    int32_t refId = kFirstScriptedRefId;
    // Ids are given in the order of the rules, so the same rules give a scripted player the same
    // id at each start.
    for (const ScriptedPlayer& script : catalogue->rules.scriptedPlayers) {
        Add({.refId = refId++,
             .name = script.name,
             .tankId = script.tank_id,
             .skin = catalogue->DefaultSkinOf(script.tank_id),
             .script = script});
    }
}

void Roster::Add(Player player) {
    player.onlineSinceMs = Clock::Milliseconds();
    // The newcomer learns of those present before entering the map, so this loop does not report
    // them to themselves.
    for (const auto& [refId, other] : players) player.Send(StatusOf(other, true));
    Announce(player, true);
    players[player.refId] = player;
}

void Roster::Remove(int32_t refId) {
    // Extracting the node keeps the player's data for the farewell after the entry is gone. An
    // unknown id gives an empty node, and nothing is sent.
    if (const auto gone = players.extract(refId)) Announce(gone.mapped(), false);
}

// The pointer stays good while others come and go, since a map does not move its entries, but not
// after this player is removed.
Player* Roster::Find(int32_t refId) {
    const auto found = players.find(refId);
    return found == players.end() ? nullptr : &found->second;
}

Player* Roster::FindUser(const std::string& userId) {
    for (auto& [refId, player] : players) {
        if (!player.IsScripted() && player.userId == userId) return &player;
    }
    return nullptr;
}

void Roster::SetInGame(Player& player, bool inGame) {
    if (player.inGame == inGame) return;
    player.inGame = inGame;
    AnnounceChange(player);
}

bool Roster::Rename(Player& player, const std::string& name) {
    if (player.name == name) return false;
    player.name = name;
    AnnounceChange(player);
    return true;
}

void Roster::Search(const Player& asker, const std::string& text) {
    std::map<int32_t, std::string> found;
    const auto consider = [&](int32_t refId, const std::string& name) {
        // Case is ignored, and an empty text matches every name.
        const bool matches = ToLower(name).find(ToLower(text)) != std::string::npos;
        if (matches && refId != asker.refId && found.size() < kMostSearchResults) found.emplace(refId, name);
    };
    // Online players go first and so fill the limited list first. An account that is also online
    // has the same refId, and emplace keeps the entry already there.
    for (const auto& [refId, player] : players) consider(refId, player.name);
    for (const Account& account : store.Accounts()) consider(account.refId, account.username);

    Frame reply(Message::USER_SEARCH_BY_NAME);
    reply.Write<uint8_t>(static_cast<uint8_t>(found.size()));
    for (const auto& [refId, name] : found) {
        reply.Write<int32_t>(refId).WriteString(name).Write<bool>(players.contains(refId));
    }
    asker.Send(reply);
}

void Roster::Announce(const Player& player, bool online) {
    const Frame status = StatusOf(player, online);
    for (const auto& [refId, other] : players) {
        if (refId != player.refId) other.Send(status);
    }
}

void Roster::AnnounceChange(const Player& player) {
    Announce(player, false);
    Announce(player, true);
}

}  // namespace hb::standin
