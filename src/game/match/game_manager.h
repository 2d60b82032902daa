#pragma once

#include <deque>
#include <map>

#include "core/data/data_arenas.h"
#include "core/data/game_player.h"
#include "core/signals/invoking_action.h"
#include "core/signals/stop_light.h"
#include "game/match/match_experience.h"
#include "net/objects/network_object.h"
#include "net/protocol/command_records.h"

namespace hb {

class Animator;
class GameFlow;
class ScoreManager;

/// One row of the live leaderboard.
struct LeaderboardPlayer {
    uint8_t current_nid = 0;
    std::string uid = {};
    std::string name = {};
    uint16_t kills = 0;
    uint16_t deaths = 0;
    uint16_t assists = 0;
    uint32_t xp = 0;
    /// The row's key.
    uint32_t id = 0;
    bool human = false;

    /// A running count that nothing reads.
    static inline uint32_t s_id = 1;
};

struct MatchSettings {
    bool isEternal = false;
};
HB_RECORD(MatchSettings, isEternal)

/// The first object that the game server spawns, and the one through which it drives the match. The server decides
/// every change of phase. The static members are the match state that the rest of the game reads.
class GameManager : public NetworkObject {
public:
    using LeaderboardPlayer = hb::LeaderboardPlayer;
    using Settings = MatchSettings;

    static inline Ref<GameManager> Instance;

    // Reset by `Cleanup`.

    /// The tutorial is running, in which the client is its own server.
    static inline bool onBoarding = false;
    static inline bool isGameRunning = false;
    /// Set once the manager has started. Every other spawn waits for it.
    static inline StopLight<Ref<GameManager>> SpawnCompleted;
    /// The teams whose base still stands.
    static inline std::vector<TypeTeam> teamsAlive;
    static inline bool gatesOpen = false;
    static inline bool gateDeadA = false;
    static inline bool gateDeadB = false;
    static inline bool gateDeadC = false;
    static inline bool gateDeadD = false;

    // Kept until the next match replaces them.

    static inline DataArena arena;
    /// The arena's root, the parent of everything that is spawned.
    static inline Ref<SceneObject> scene;
    static inline std::string battle_id = "notassigned";
    /// Seconds.
    static inline int16_t waittime = 55;
    static inline int16_t gametime = 180;
    static inline std::vector<GamePlayer> gamePlayers;
    static inline std::shared_ptr<GameFlow> gameFlow;

    static inline bool onBoardingCompleted = false;
    static inline std::vector<Ref<Animator>> gateAnimators;
    /// It outlives the manager, which is gone by the time the match closes and is reported.
    static inline MatchExperience experience;

    BitGame bitGame = BitGame::None;
    Settings gameSettings;
    uint8_t myTankID = 0;
    /// The number of spawn platforms so far.
    uint8_t basesSpawned = 0;
    bool onBoardingFirstKill = false;
    /// The host's scoring rules; a client has none.
    Ref<ScoreManager> MyScoreManager;
    /// The final score, with the teams in place order.
    std::vector<TypeTeam> resultTeams;
    std::map<TypeTeam, TeamScoreData> resultTeamScores;
    std::deque<LeaderboardPlayer> scorePlayers;

    // Phases and clocks.

    /// A phase set as the server sends it.
    void OnBitGameRelay(uint32_t value) { OnBitGame(static_cast<BitGame>(value)); }
    void OnBitGame(BitGame gBit);
    void onRelayTimeSet(const GCTimeSet& times);
    static void TimeSet(int16_t waitTime, int16_t gameTime);
    static void WaitTimeSet(int16_t waitTime);
    static void OnTimeScalesChange(float value);
    void OnScoreDataReceived(const GCScoreData& scoreData);
    /// With `instantOpen`, gates that have begun to open jump to the end.
    static void OpenGates(bool instantOpen);
    /// Has every tank work out anew where it may drive.
    static void SetAgentAreaMasks();

    // The server's remote calls. Rows that come before the local tank are tried again every second.

    void RelayLeaderBoard(const std::vector<uint8_t>& nids, const std::vector<std::string>& names,
                          const std::vector<uint16_t>& kills, const std::vector<uint16_t>& assists,
                          const std::vector<uint32_t>& xps, const std::vector<uint32_t>& ids);
    void RelayNewScore(uint8_t playerNid, const std::string& name, uint16_t kills, uint16_t deaths, uint16_t assists,
                       uint32_t xp, uint32_t id);
    void SetGameID(int32_t value);
    /// Milliseconds since `runTime`, which nothing sets.
    int32_t GetRunTime() const;
    /// Keeps the old settings when the text does not describe new ones.
    void SetGameSettings(const std::string& json);
    bool OnRpc(const RpcCall& call) override;

    /// Resets the match state; safe at any time. With `closeGame` the daemon closes the match after this frame.
    static void Cleanup(bool closeGame);

    void Describe(Bindings& bind) override;
    void OnStart() override { Start(); }
    void OnStartClient() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Task<> Start();
    void StartRunning() const;
    void AnnounceOvertime();

    void RetryLater(std::function<void()> call);
    LeaderboardPlayer& RowWithId(uint32_t id);

    int32_t runTime = 0;
    static inline std::vector<InvokingAction::Handle> pendingRetries;
    /// The overtimes that have been announced.
    static inline BitGame overtimesSeen = BitGame::None;
};

}  // namespace hb
