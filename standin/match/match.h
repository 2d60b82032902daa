#pragma once

#include <list>

#include "standin/match/link.h"
#include "standin/match/world.h"

namespace hb::standin {

/// How matches are run. Tests change these at any time; the defaults are an ordinary match.
struct MatchOptions {
    /// Replaces the arena's match time, in seconds, for matches that have not started yet.
    std::optional<int16_t> gametime;
    /// Whether scripted tanks do anything but stand and shoot.
    bool scriptedTanksPlay = true;
    /// The chance that a scripted tank uses an ability when it could.
    float scriptedEagerness = 0.25F;

    // Ways to misbehave.

    /// New matches announce a port that nothing listens on.
    bool closedPort = false;
    bool rejectEntry = false;
    /// Requests are read, and nothing at all is sent.
    bool silent = false;
    /// The link is dropped halfway through the spawns.
    bool cutWhileLoading = false;
    float keepAliveDelaySeconds = 0;
};

/// One match from its first connection to its last: the phases, the players' links and their orders.
class Match {
public:
    /// The values are the phase bits that clients are sent.
    enum class Phase : uint32_t {
        Joining = 0x20,
        Waiting = 0x40,
        Countdown = 0x80,
        Running = 0x100,
        GameOver = 0x800,
        Ended = 0x1000
    };

    Match(const MatchRules& rules, const MatchOptions& options, MatchPlan plan, MatchHost::ReportResults report,
          uint32_t seed);

    World world;

    uint16_t Port() const { return port; }
    const std::string& BattleId() const { return plan.battleId; }
    Phase CurrentPhase() const { return phase; }
    /// Nothing more will happen, and the match can be dropped.
    bool IsOver() const { return over; }
    MatchHost::Presence PresenceOf(const std::string& userId) const;

    /// Runs the ticks that are due by the platform's clock.
    void Pump();
    void DropLinks();

private:
    void Tick();
    void Broadcast();

    // match_phases.cpp
    void StepPhases();
    void Enter(Phase next);
    void StepClock();
    void Finish();
    void ReportFallenTeams();
    /// Hands in every player's result, team by team in the order of `places`.
    void Report(const std::vector<TeamScore>& places, uint8_t winner);
    std::vector<TeamScore> Places();
    uint32_t PhaseBits() const;
    int16_t WaitSeconds() const;
    int16_t GameSeconds() const;

    // match_players.cpp
    void ServeLinks();
    void Serve(Link& link, const Link::Request& request);
    void Admit(Link& link, ByteReader& reader);
    void Reject(Link& link, std::string_view reason);
    void OnLoaded(Link& link);
    void ServeCall(Link& link, ByteReader& reader);
    void ServeOrder(Tank& tank, CommandId id, ByteReader& reader);
    bool IsConnected(const Tank& tank) const;
    void HandOverAbsentPlayers();

    bool IsEternal() const { return (plan.arena.type & ArenaRow::kEternal) != 0; }

    const MatchOptions& options;
    MatchPlan plan;
    MatchHost::ReportResults report;
    TcpListener listener;
    uint16_t port;
    std::list<Link> links;
    /// The players who have been in the match, and so may come back to it.
    std::vector<uint8_t> arrived;
    std::vector<uint8_t> reportedTeams;

    int64_t openedAtMilliseconds;
    int64_t tick = 0;
    Phase phase = Phase::Joining;
    float phaseStart = 0;
    std::optional<float> everyoneLoadedAt;
    float lastConnected = 0;
    float timeUpAt = 0;
    int overtimes = 0;
    bool over = false;
};

}  // namespace hb::standin
