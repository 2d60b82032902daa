/*
 * Plays whole battles on a game server inside the test process and checks how they progress, how
 * they end and who may join. A battle moves only while RunUntil advances the virtual clock and
 * pumps the server, so tests open a match, then alternate between changing its world and running
 * until a condition holds. Each report from the server replaces the shared results, which
 * therefore hold the latest one.
 */
#include <gmock/gmock.h>

#include "platform/async/clock.h"
#include "platform/io/build_info.h"
#include "standin/loopback.h"
#include "standin/match/driving.h"
#include "standin/match/game_server.h"
#include "standin/state/catalogue.h"

namespace hb::standin {
namespace {

using Phase = Match::Phase;

class Matches : public testing::Test {
protected:
    /// The first seat is the player "pilot"; the others are scripted, in all kinds of tank.
    Match& Open(size_t arenaIndex) {
        MatchPlan plan{.battleId = "battle", .arena = catalogue.arenas.at(arenaIndex)};
        for (int seat = 0; seat < plan.arena.teams * plan.arena.players; ++seat) {
            // Division binds tighter than the shift, so seats fill one team at a time and each
            // team is one bit. With three players a team, seats 0 to 2 get team 1, seats 3 to 5
            // team 2 and seats 6 to 8 team 4.
            plan.seats.push_back({.userId = seat == 0 ? "pilot" : "",
                                  .team = static_cast<uint8_t>(1 << seat / plan.arena.players),
                                  .tankId = static_cast<uint8_t>(seat % 8 + 1)});
        }
        server.rules.phases.abandonAfter = 1e6;
        server.Open(plan, [this](const std::vector<SeatResult>& reported) { results = reported; });
        return *server.Latest();
    }

    // Checks the condition before the first step and again after each one. A limit of 5 seconds
    // allows 84 steps of 60 ms, as 4980 is still within 5000 and 5040 is not.
    template <class Condition>
    bool RunUntil(Condition condition, int seconds) {
        for (int elapsed = 0; !condition(); elapsed += 60) {
            if (elapsed > seconds * 1000) return false;
            Clock::Advance(60);
            server.Pump();
        }
        return true;
    }

    std::unique_ptr<TcpSocket> Join(const Match& match, std::string_view userId) {
        auto socket = std::make_unique<TcpSocket>();
        socket->Connect({kLoopback, match.Port()});
        while (socket->GetState() == TcpSocket::State::Connecting) socket->Poll();
        const Payload join = Payload().Write<uint8_t>(1).Text(userId).Text("name").Write<uint8_t>(0);
        // The header holds the body's length, so the body has to be built first.
        socket->Send(
            Payload().Write<CommandId>(CommandId::Join).Write<uint16_t>(join.Bytes().size()).Append(join).Bytes());
        return socket;
    }

    // Reads just the first byte of the reply and leaves the rest in the socket. If nothing arrives
    // within 5 virtual seconds, the expectation fails and the id returned is 0.
    CommandId FirstAnswer(TcpSocket& socket) {
        uint8_t id = 0;
        EXPECT_TRUE(RunUntil([&] { return socket.Receive({&id, 1}).value_or(0) == 1; }, 5));
        return CommandId{id};
    }

    // The order of these members matters: the catalogue is loaded from the folder, and the
    // server's rules from both.
    const std::filesystem::path data = std::filesystem::path(BuildInfo::kSourceFolder) / "standin/data";
    const Catalogue catalogue = Catalogue::Load(data);
    GameServer server{MatchRules::Load(data, catalogue), 1};
    std::vector<SeatResult> results;
};

TEST_F(Matches, ScriptedTanksBreakThroughAndFinishEveryArena) {
    for (size_t arena = 0; arena < 3; ++arena) {
        Match& match = Open(arena);
        ASSERT_TRUE(RunUntil([&] { return match.CurrentPhase() == Phase::GameOver; }, 600));
        int gates = 0;
        int tanks = 0;
        for (const TeamScore& score : match.world.teams) {
            gates += score.kills[Bits(Kind::Gate)];
            tanks += score.kills[Bits(Kind::Tank)];
        }
        EXPECT_GT(gates, 0);
        EXPECT_GT(tanks, 5);
        EXPECT_EQ(std::ranges::count(results, true, &SeatResult::won), catalogue.arenas[arena].players);
        // The next arena is opened only once the server has let go of this match.
        EXPECT_TRUE(RunUntil([&] { return server.Latest() == nullptr; }, 15));
    }
}

TEST_F(Matches, AnEnemyBaseCanBeReachedOnlyOnceItsGateHasFallen) {
    // With idle scripted tanks, the gate can fall only by the damage dealt below.
    server.options.scriptedTanksPlay = false;
    World& world = Open(0).world;
    ASSERT_TRUE(RunUntil([&] { return world.running; }, 60));
    Tank& tank = world.tanks.front();
    const auto reaches = [&](Vec3 goal) {
        return world.mesh.CalculatePath(tank.position, goal, tank.follower.Areas())->complete;
    };

    EXPECT_TRUE(reaches({70, 0, 0}));
    EXPECT_FALSE(reaches({105, 0, 0}));
    world.Damage(*world.FindStructure(Kind::Gate, 2), 1e6, tank);
    // No time passes after the damage, so the way must open within the call itself.
    EXPECT_TRUE(reaches({105, 0, 0}));
    EXPECT_FALSE(reaches(world.FindStructure(Kind::Platform, 2)->position));
}

TEST_F(Matches, ATeamThatFallsEarlyIsToldOfEveryPlayerAndTheWinnerAtTheEnd) {
    server.options.scriptedTanksPlay = false;
    Match& match = Open(1);
    World& world = match.world;
    ASSERT_TRUE(RunUntil([&] { return world.running; }, 60));
    Tank& sky = *std::ranges::find(world.tanks, 2, &Tank::team);
    world.Damage(*world.FindStructure(Kind::Base, 1), 1e6, sky);
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 5));
    EXPECT_EQ(results.size(), world.tanks.size());
    EXPECT_EQ(results.back().seat.team, 1) << "the fallen team comes last";
    EXPECT_EQ(std::ranges::count(results, true, &SeatResult::won), 0);

    world.Damage(*world.FindStructure(Kind::Base, 4), 1e6, sky);
    // The results are already filled by the first report, so this wait has to watch the phase
    // instead.
    ASSERT_TRUE(RunUntil([&] { return match.CurrentPhase() == Phase::GameOver; }, 5));
    EXPECT_EQ(results.size(), world.tanks.size());
    EXPECT_EQ(results.front().seat.team, 2);
    EXPECT_EQ(std::ranges::count(results, true, &SeatResult::won), catalogue.arenas[1].players);
}

TEST_F(Matches, OnlyASeatedPlayerIsAdmitted) {
    const Match& match = Open(0);
    EXPECT_EQ(FirstAnswer(*Join(match, "stranger")), CommandId::Reject);
    // Scripted seats have an empty user id, and joining with one must not claim such a seat.
    EXPECT_EQ(FirstAnswer(*Join(match, "")), CommandId::Reject);
    // The socket is kept in a variable so that the pilot is still connected when the presence is
    // asked for.
    const auto pilot = Join(match, "pilot");
    EXPECT_EQ(FirstAnswer(*pilot), CommandId::SpawnCount);
    EXPECT_EQ(server.PresenceOf("pilot"), MatchHost::Presence::Playing);
    EXPECT_EQ(server.PresenceIn(match.BattleId(), "pilot"), MatchHost::Presence::Playing);
    EXPECT_EQ(server.PresenceIn("another battle", "pilot"), MatchHost::Presence::None);
}

}  // namespace
}  // namespace hb::standin
