#pragma once

#include <map>
#include <set>

#include "platform/io/tcp_socket.h"
#include "standin/coordinator/frame.h"
#include "standin/state/store.h"

namespace hb::standin {

/// Somebody who is online: an authenticated client or a scripted player.
struct Player {
    bool IsScripted() const { return socket == nullptr; }

    void Send(const Frame& frame) const {
        if (socket) socket->Send(frame.WireBytes());
    }

    int32_t refId = 0;
    std::string userId;
    std::string name;
    uint8_t tankId = 0;
    uint32_t skin = 0;
    int64_t onlineSinceMs = 0;
    bool inGame = false;
    bool readsChat = false;
    /// Those whose invitations the player has asked not to see again.
    std::set<int32_t> ignored;
    /// The link's socket, which outlives the player's place in the roster.
    TcpSocket* socket = nullptr;
    ScriptedPlayer script;
};

/// Who is online. Everyone counts as everyone else's friend, and is told when the others come, go and play.
class Roster {
public:
    /// Starts with the scripted players of the rules.
    explicit Roster(Store& store);

    void Add(Player player);
    void Remove(int32_t refId);
    /// Null when nobody with that id is online.
    Player* Find(int32_t refId);
    Player* FindUser(const std::string& userId);
    std::map<int32_t, Player>& Players() { return players; }

    void SetInGame(Player& player, bool inGame);
    /// True when the name is new.
    bool Rename(Player& player, const std::string& name);

    /// Answers with the players, online or not, whose name holds the text.
    void Search(const Player& asker, const std::string& text);

private:
    void Announce(const Player& player, bool online);
    /// A client keeps the first report it got of a friend, so a change is told as going and coming back.
    void AnnounceChange(const Player& player);

    Store& store;
    std::map<int32_t, Player> players;
};

}  // namespace hb::standin
