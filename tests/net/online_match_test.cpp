/*
 * Plays online matches against a scripted server and checks the client's static state, its objects
 * and its log. A test joins through the fixture, sends commands with Play, or with Send when they
 * need not take effect yet, runs frames and looks at the result. Much of the state is static and
 * outlives a match, so the tests that play several matches also check that nothing of one reaches
 * the next. Errors collect in log.errors, which some loops clear before each command so that a
 * complaint belongs to the command just played.
 */
#include "core/data/data.h"
#include "game/game_x.h"
#include "game/input/local_player.h"
#include "net/dispatch/game_control.h"
#include "net/loading/battleground_io.h"
#include "net/rpc/rp_command.h"
#include "platform/ui/text.h"
#include "presentation/appearance/appearance.h"
#include "presentation/pages/canvas_game.h"
#include "tests/net/online_match_fixture.h"

namespace hb {
namespace {

using enum TypeTeam;
using Table = GameCommandTable;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Counted in the log to learn that a match has closed, and that it closed no more than once.
constexpr const char* kClosed = "Game Close";

TEST_F(OnlineMatch, TwoMatchesInARowEachOpenSpawnInOrderAndCloseOnce) {
    // The user and skin are set before joining because the greeting carries them. The packed skin
    // 300 goes out as F1 3C, since 240 + 0x3C is 300.
    Data::user = {._id = "u", .username = "Ann"};
    Appearance::mySkin.tank_id = 3;
    Appearance::mySkinPacked = 300;
    for (int match = 1; match <= 2; ++match) {
        Join();
        RunFrames(2);
        Bytes greeting(64);
        // The buffer shrinks to what arrived, so the comparison also catches surplus bytes.
        greeting.resize(peer->Receive(greeting).value());
        EXPECT_EQ(greeting, Hex("60 0B00 03 0100 'u' 0300 'Ann' F13C  80 0400 00000000"));
        EXPECT_THAT(GameManager::teamsAlive, ElementsAre(A, B));
        EXPECT_EQ(GameManager::waittime, 17);

        // The count of 6 covers the tank, the wall, the manager, both platforms and the gate. The
        // first batch holds four of them, platform 2 is the fifth and lets the waiting objects
        // appear, and the panel stays up until gate 4 makes six.
        Play({Tank(9, A), Structure(3, "Wall", A, 150), Manager(BitGame::Joining), Platform(1, A),
              Table::GAME_STATE_VARS(6)});
        EXPECT_THAT(Interactable::All(), IsEmpty()) << "a platform is missing";
        Play({Platform(2, B)});
        EXPECT_TRUE(Interactable::GetTankByNid(9) && Interactable::GetByNid(3));
        EXPECT_TRUE(loadingPanel->IsActive());
        Play({Structure(4, "Gate", B, 150)});
        EXPECT_FALSE(loadingPanel->IsActive());

        Play({Table::GAME_BIT(BitGame::Running), Table::SYSTEM_KEEPALIVE()});
        EXPECT_TRUE(GameManager::isGameRunning && GameManager::gatesOpen && GameX::localPlayerHasControl);
        // The result lists B before A, and resultTeams must keep that order. The health change
        // arrives after the game is over, and the error check at the end of the test requires that
        // it cause no complaint.
        Play({Table::GAME_SCORE_DATA({B, A}, {{A, {}}, {B, {.Points = 25}}}), Table::GAME_BIT(BitGame::GameOver),
              Table::HEALTH_CHANGE(9, 1)});
        EXPECT_THAT(GameManager::Instance->resultTeams, ElementsAre(B, A));
        EXPECT_FALSE(Interactable::GetByNid(9));

        // The Ended phase, the lost connection, the unload and the clean-up follow one another,
        // yet the count of close lines may rise by only one for each match.
        Play({Table::GAME_BIT(BitGame::Ended)});
        peer->Close();
        UnloadMatch();
        GameManager::Cleanup(true);
        RunFrames(5);
        EXPECT_EQ(Logged(kClosed), match);
        EXPECT_FALSE(NetworkDaemon::gameRunning || Daemon().myClient || GameControl::Instance || GameManager::Instance);
    }
    EXPECT_EQ(Logged("OnDisconnect"), 0);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(OnlineMatch, EveryFailedStartClosesTheMatchAndTheNextOneWorks) {
    const auto loadWith = [&](auto change) {
        DataArena arena = Arena();
        change(arena);
        Load(arena);
    };
    // The temporary listener of the first case picks a free port and is gone before the load
    // starts, so nothing listens there. The last case cuts the link while tank 9 waits for 99
    // spawns, which is why 9 must not exist in the match that follows.
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"closed port", [&] { loadWith([](DataArena& arena) { arena.port = TcpListener({"127.0.0.1", 0}).Port(); }); }},
        {"no address", [&] { loadWith([](DataArena& arena) { arena.ip = "nowhere"; }); }},
        {"silent server", [&] { Join(); }},
        {"rejected", [&] { Join(), Send(Table::REJECT_ENTRY("full")); }},
        {"cut while spawns wait", [&] { Join(), Play({Table::GAME_STATE_VARS(99), Tank(9, A)}), peer->Close(); }},
    };
    for (const auto& [name, fail] : failures) {
        SCOPED_TRACE(name);
        // Without this the wait below would be satisfied by the close of an earlier match.
        log.lines.clear();
        fail();
        ASSERT_TRUE(RunUntil([&] { return Logged(kClosed) > 0; }, 13000));
        EXPECT_FALSE(NetworkDaemon::gameRunning || loadingPanel->IsActive());

        JoinRunningMatch();
        EXPECT_TRUE(GameManager::isGameRunning);
        EXPECT_FALSE(loadingPanel->IsActive() || Interactable::Exists(9));
        UnloadMatch();
    }
}

TEST_F(OnlineMatch, ALoadThatCannotFinishGivesUpAndForgetsTheAddress) {
    const char* const gaveUp = "defaulting back to lounge";
    // Each of these differs in one thing from the load that works further down: a path in the
    // scene name, or five teams. Both give up within five frames instead of waiting for a host.
    Load({.scene = "../Scenes/NetArena", .teams = 2});
    RunFrames(5);
    Load({.scene = "NetArena", .teams = 5});
    RunFrames(5);
    EXPECT_EQ(Logged(gaveUp), 2);

    // No host is announced after this load, so it waits out its timeout: still loading 100 ms
    // before the limit, given up 200 ms after it.
    BattlegroundIO::Instance->Load(Arena());
    RunFor(BattlegroundIO::kHostTimeoutMs - 100);
    EXPECT_TRUE(loadingPanel->IsActive());
    RunFor(300);
    EXPECT_EQ(Logged(gaveUp), 3);
    EXPECT_FALSE(loadingPanel->IsActive() || NetworkDaemon::gameRunning);

    // An address that comes after all is not the next match's.
    Load({.scene = "NetArena", .teams = 2});
    RunFrames(10);
    EXPECT_TRUE(loadingPanel->IsActive());
    EXPECT_EQ(Logged("Game Open"), 0);
    // The arena is filled in before hostLoader is set, because setting it lets the waiting load go
    // on to connect.
    GameManager::arena = Arena();
    BattlegroundIO::Instance->hostLoader.Set(true);
    EXPECT_TRUE(RunUntil([&] { return listener.Accept() != nullptr; }));
}

TEST_F(OnlineMatch, WithoutTheSpawnCountNoTankComesAndTheMatchIsLeft) {
    Join();
    Play({Manager(BitGame::Joining), Platform(1, A), Platform(2, B), Tank(8, A), Tank(9, B)});
    // The keep-alives stop the link from failing through silence, so that the missing count is
    // what ends the match. The loop stops early once the client is gone.
    for (int second = 0; second < 16 && Daemon().myClient; ++second) {
        Send(Table::SYSTEM_KEEPALIVE());
        RunFor(1000);
    }
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Could not load all expected network objects!")));
    EXPECT_FALSE(loadingPanel->IsActive() || Daemon().myClient || Interactable::Exists(8));
}

TEST_F(OnlineMatch, BufferedCommandsReplayInOrderAroundTheManagersRecord) {
    Join();
    // These three arrive before the manager. The call carries the ability id 00 and then a single
    // byte where SetGameID reads four, so it fails when it is replayed.
    Send(Table::SET_WAITTIME(44));
    Send(Table::TANK_FULLSTOP());
    Send(Table::SYSTEM_RPC(Bits(RpcMethod::SetGameID), kManager, Hex("00 05")));
    Play({Manager(BitGame::Joining), Table::GAME_BIT(BitGame::Waiting)});
    // The wait time is 19 once the manager has arrived, not the 44 sent before it. The broken call
    // costs one error and does not keep the phase command behind it from taking effect.
    EXPECT_EQ(GameManager::waittime, 19);
    EXPECT_EQ(GameManager::Instance->bitGame, BitGame::Waiting);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("[GENERAL EXCEPTION] While proccessing game command [SYSTEM_RPC]")));
    Play({Table::TANK_FULLSTOP()});
    EXPECT_THAT(GameControl::Instance->BufferedCommands, IsEmpty());
}

TEST_F(OnlineMatch, ABadSpawnOrCallIsDroppedAndTheMatchGoesOn) {
    JoinRunningMatch();
    const auto call = [](RpcMethod method, RpcAddress to, const RpcArguments& arguments) {
        return RPCommand::GetRPCPackage(method, to, arguments);
    };
    Play({Tank(9, A), Structure(3, "Wall", A, 150)});
    // Each case breaks one rule. Team A has its platform from the join, nid 9 is taken, 17 is one
    // past the last method index, no ability 4 is found on tank 9, and SetGameID belongs to the
    // manager rather than to a tank.
    const std::pair<MSGGameCommand, const char*> cases[] = {
        {Structure(4, "../GameManager", A, 1), "no such resource"},
        {Platform(5, A), "has a spawn platform already"},
        {Tank(9, B), "We already have 9"},
        {Table::TANK_SHOT(9, 3), "Relay_OnShotTargetNid"},
        {Table::NETWORK_UNSPAWN(77), "Nid: 77 to unspawn"},
        {Table::SYSTEM_RPC(17, kManager, {}), "Unable to find RPC method to invoke [17]"},
        {call(RpcMethod::SetGameID, {77}, {1}), "RPC parent by nid [77]"},
        {call(RpcMethod::Activate, {9, 4}, {}), "RPC parent by nid [9]"},
        {call(RpcMethod::SetGameID, {9}, {1}), "cannot invoke [GameManager.SetGameID]"},
        {call(RpcMethod::Rpc_Mines, {9, 52}, {std::vector<int32_t>{}}), "AbilityBackDrop.Rpc_Mines"},
    };
    for (const auto& [cmd, complaint] : cases) {
        log.errors.clear();
        Play({cmd});
        EXPECT_THAT(log.errors, testing::Contains(HasSubstr(complaint)));
    }
    Play({call(RpcMethod::SetGameID, {kManager}, {5})});
    EXPECT_EQ(NetworkDaemon::gameId, 5);
}

TEST_F(OnlineMatch, NoTimeScaleFromTheServerStopsTheLinkOrLeapsTheClock) {
    JoinRunningMatch();
    const double started = Time::Now();
    // Zero is accepted without complaint, and the link must go on working while game time stands
    // still. The other values are refused with an error.
    for (const float scale : {0.0F, -3.0F, NAN, INFINITY, 1e30F, TCPClient::kMaxTimeScale * 2}) {
        log.errors.clear();
        Play({Table::GAME_TIMESCALE(scale)});
        // Refused, and told, unless the game may run at it.
        if (scale != 0) EXPECT_THAT(log.errors, testing::Contains(HasSubstr("GAME_TIMESCALES"))) << scale;
        // The local value goes up by one and the server announces one more: from 19 it becomes 20,
        // and 21 is sent. The two differ, so the arrival of the command can be seen. Send is used
        // because the old value has to be read before the command takes effect.
        Send(Table::SET_WAITTIME(++GameManager::waittime + 1));
        const int16_t before = GameManager::waittime;
        EXPECT_TRUE(RunUntil([&] { return GameManager::waittime != before; }, 1500)) << scale;
    }
    // The game's clock has not leapt past every timer.
    EXPECT_LT(Time::Now() - started, 60);
}

TEST_F(OnlineMatch, HealthFromTheServerIsHeldWithinNoneAndFull) {
    JoinRunningMatch();
    Play({Tank(9, A), Structure(3, "Wall", A, 1e9F)});
    const Ref<Interactable> tank = Interactable::GetByNid(9);
    const Ref<Interactable> wall = Interactable::GetByNid(3);
    ASSERT_TRUE(tank && wall && tank->healthMax > 0);
    EXPECT_EQ(wall->health, wall->healthMax);
    // The cases run in order on one tank, so a tank held at zero must still accept health
    // afterwards. The position syncs repeat the place where the tank stands, which leaves their
    // last value, the health, as the only thing that changes.
    const std::pair<MSGGameCommand, float> cases[] = {
        {Table::HEALTH_CHANGE(9, -1e9F), 0},
        {Table::HEALTH_CHANGE(9, 1e9F), tank->healthMax},
        {Table::HEALTH_CHANGE(9, 40), 40},
        {Table::OBJECT_POSITION_SYNC(9, Extensions::ToInt({-20, 0, 0}), 0, -5), 0},
        {Table::OBJECT_POSITION_SYNC(9, Extensions::ToInt({-20, 0, 0}), 0, 1e30F), tank->healthMax},
    };
    for (const auto& [cmd, held] : cases) {
        Play({cmd});
        EXPECT_EQ(tank->health, held) << cmd.ToString();
        EXPECT_GE(tank->HealthShare(), 0);
        EXPECT_LE(tank->HealthShare(), 1);
    }
}

TEST_F(OnlineMatch, UnansweredKeepAlivesShowTheLagPaneFromTheSecondReportOn) {
    // One object serves as the pane and carries both the canvas and its text. It starts inactive,
    // so finding it active later tells of the lag report.
    const Ref<SceneObject> pane = SceneObject::Create("Lag", services);
    pane->SetActive(false);
    CanvasGame::Instance = pane->AddComponent<CanvasGame>();
    CanvasGame::Instance->reconnectPane = pane;
    CanvasGame::Instance->lagDescription = pane->AddComponent<Text>();
    JoinRunningMatch();
    CanvasGame::active = true;
    RunFor(5500);
    EXPECT_FALSE(pane->IsActive());
    RunFor(500);
    EXPECT_TRUE(pane->IsActive());
    EXPECT_EQ(CanvasGame::Instance->lagDescription->text, "Net LAG");

    // The answer is held back for another 800 ms, so the ping must be above 750. With a single
    // sample the average equals that sample.
    RunFor(800);
    Play({Table::SYSTEM_KEEPALIVE()});
    EXPECT_EQ(CanvasGame::Instance->lagDescription->text, "Poor!");
    ASSERT_THAT(GameManager::experience.pingCounters, ElementsAre(testing::Gt(750)));
    EXPECT_EQ(Daemon().myClient->AvgPing, GameManager::experience.pingCounters[0]);
}

TEST_F(OnlineMatch, TheSamplesOutliveTheManagerUntilTheClose) {
    JoinRunningMatch();
    // A little over a second gives one frame rate sample, and 66.7 frames a second means a frame
    // of 15 ms. The answered keep-alive adds the one ping.
    RunFor(1100);
    Play({Table::SYSTEM_KEEPALIVE()});
    // The manager goes on its own, without an unload. One frame later the samples are still there;
    // two more frames bring the close, which empties them.
    GameManager::Instance->object->Destroy();
    RunFrames();
    ASSERT_FALSE(GameManager::Instance);
    EXPECT_EQ(GameManager::experience.pingCounters.size(), 1U);
    EXPECT_THAT(GameManager::experience.fpsCounters, ElementsAre(testing::FloatNear(66.7F, 5)));
    RunFrames(2);
    EXPECT_EQ(Logged(kClosed), 1);
    EXPECT_THAT(GameManager::experience.pingCounters, IsEmpty());
}

TEST_F(OnlineMatch, LeaderboardRowsWaitForTheLocalTankAndNeverOutliveTheMatch) {
    JoinRunningMatch();
    Play({Tank(9, A)});
    const Ref<GameManager> manager = GameManager::Instance;
    manager->RelayNewScore(9, "Ann", 1, 2, 3, 40, 7);
    RunFor(1500);
    EXPECT_THAT(manager->scorePlayers, IsEmpty());
    LocalPlayer::tank = Interactable::GetTankByNid(9);
    RunFor(1000);
    // The list of names is shorter than the others, and no row for nid 8 appears. In row 9 the
    // first count goes from 1 to 5, while the second stays 2 because this call has no column for
    // it.
    manager->RelayLeaderBoard({9, 8}, {"Anne"}, {5, 5}, {6, 6}, {70, 70}, {7, 8});
    EXPECT_THAT(manager->scorePlayers, ElementsAre(testing::FieldsAre(9, "", "Anne", 5, 2, 6, 70, 7, false)));
    // A row that the host's scoring made keeps its user id; of two with one id, the last is updated.
    manager->scorePlayers.front().uid = "u9";
    manager->scorePlayers.push_back({.id = 7});
    manager->RelayNewScore(9, "Ann", 1, 2, 3, 40, 7);
    EXPECT_THAT(manager->scorePlayers, ElementsAre(testing::FieldsAre(9, "u9", "Anne", 5, 2, 6, 70, 7, false),
                                                   testing::FieldsAre(9, "", "Ann", 1, 2, 3, 40, 7, false)));
    // Back to a single row, so that the last check can tell whether Bob's row was added.
    manager->scorePlayers.front().uid.clear();
    manager->scorePlayers.pop_back();

    // The tank is taken away to make Bob's row wait, and is put back after the clean-up. If it
    // stayed away, the row would be missing merely for want of a tank, and the check would prove
    // nothing.
    const Ref<InteractableTank> tank = std::exchange(LocalPlayer::tank, nullptr);
    manager->RelayNewScore(8, "Bob", 0, 0, 0, 0, 8);
    GameManager::Cleanup(false);
    LocalPlayer::tank = tank;
    RunFor(1500);
    EXPECT_EQ(manager->scorePlayers.size(), 1U);
}

TEST_F(OnlineMatch, OnlyAJsonObjectReplacesTheSettings) {
    JoinRunningMatch();
    // The object comes first because the other texts are judged by its effect: isEternal must
    // still be true after each of them.
    for (const char* text : {R"({"isEternal": true})", "null", "[]", "{", ""}) {
        GameManager::Instance->SetGameSettings(text);
        EXPECT_TRUE(GameManager::Instance->gameSettings.isEternal) << text;
    }
}

}  // namespace

}  // namespace hb
