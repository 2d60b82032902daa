#pragma once

#include <random>

#include "standin/coordinator/parties.h"
#include "standin/match/match_host.h"

namespace hb::standin {

/// How matches are found. Tests change it to reach the client's less common paths.
struct Matchmaking {
    /// Others who search within this time get into the same match.
    int64_t queueMs = 1500;
    /// The arena for those who ask for any. With 0 it is drawn.
    uint16_t anyArena = 0;
    /// Whether the game server's address follows in MATCH_FOUND instead of coming with the preparation notice.
    bool addressFollows = false;
    /// Whether to answer as if no game server were free.
    bool noServers = false;
};

/// Queues parties, seats them with scripted players in the empty places, and sends them to the game server.
class Matchmaker {
public:
    Matchmaker(Store& store, Roster& roster, Parties& parties, uint32_t seed)
        : store(store), roster(roster), parties(parties), random(seed) {}

    void SetHost(MatchHost* newHost) { host = newHost; }

    /// Queues the player's party for an arena, or for any with id 0. A player who still has a seat in the running
    /// match they were last sent to is sent back to it instead, unless they ask for another arena by its id.
    void Find(const Player& player, int32_t arenaId);
    void FindEternal(const Player& player);
    /// Takes the player out of the queue. The others of the party stay in it.
    void Withdraw(const Player& player);
    void Pump();

    Matchmaking settings;

private:
    /// The parties waiting for one match, each a team of its own.
    struct Lobby {
        ArenaRow arena;
        int64_t startMs;
        std::vector<std::vector<int32_t>> teams;
    };

    struct OpenMatch {
        MatchPlan plan;
        uint16_t port;
    };

    /// `askedArena` is the id the player named, 0 for none; `arenaId` is the arena to seat them in, 0 for any.
    void Enqueue(const Player& player, uint32_t arenaType, int32_t askedArena, int32_t arenaId);
    /// Sends the player back to their last match when they still have a seat in it and it is in the asked arena.
    bool Rejoin(const Player& player, int32_t askedArena);
    bool IsQueued(int32_t refId) const;
    void Launch(const Lobby& lobby);
    MatchPlan Plan(const Lobby& lobby);
    void SendToMatch(const Player& player, const OpenMatch& match) const;

    Store& store;
    Roster& roster;
    Parties& parties;
    MatchHost* host = nullptr;
    std::mt19937 random;
    std::vector<Lobby> lobbies;
    /// The match each account was last sent to.
    std::map<std::string, OpenMatch> lastMatches;
};

}  // namespace hb::standin
