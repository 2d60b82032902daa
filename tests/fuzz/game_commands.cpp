// What a game server sends during a match, applied to a live one: spawns, moves, hits, game bits, scores and remote
// calls on the match manager, the tanks and their abilities. A command that makes no sense may be dropped and logged,
// never take the client down; and whatever came, going back to the lounge must close the match.
//
// Each input gets a fresh match with a manager, both platforms, a tank on each side and a wall, and is then sent as
// the rest of the stream. Its frame fields are rewritten to lie within a few ticks of the server's, so that most of
// its commands fall due while the match runs; everything else, lengths included, stays as it came.
#include <span>

#include "game/interactable/interactable.h"
#include "net/daemon/network_daemon.h"
#include "net/dispatch/game_control.h"
#include "tests/fuzz/require.h"
#include "tests/net/online_match_fixture.h"
#include "tests/support/test_environment.h"

namespace hb {
namespace {

using enum TypeTeam;

constexpr int kTicksOfPlay = 20;
/// How far a command's frame may lie from the server's tick, either way.
constexpr int kTickSpread = 8;

class MatchHarness : public OnlineMatch {
public:
    void TestBody() override {}

    void Play(std::span<const uint8_t> stream) {
        peer.reset();
        Join();
        Require(peer != nullptr, "the client connects to the game server");
        for (const MSGGameCommand& cmd : StartingCommands()) Send(cmd);
        peer->Send(Restamped(stream));
        RunFrames(kTicksOfPlay);
        Leave();
    }

    /// Checks once that the match that every input starts from has all of its objects.
    void CheckStart() {
        Join();
        OnlineMatch::Play(StartingCommands());
        Require(Interactable::GetTankByNid(8) && Interactable::GetTankByNid(9) && Interactable::GetByNid(3),
                "the starting match has its tanks and its wall");
        Leave();
    }

private:
    static std::vector<MSGGameCommand> StartingCommands() {
        return {GameCommandTable::GAME_STATE_VARS(7),
                Manager(BitGame::Running),
                Platform(241, A),
                Platform(242, B),
                Tank(8, A),
                Tank(9, B, {20, 0, 0}),
                Structure(3, "Wall", B, 150, {0, 0, 10})};
    }

    /// What the end of a match and the way back to the lounge do.
    void Leave() {
        peer->Close();
        UnloadMatch();
        GameManager::Cleanup(true);
        RunFrames(5);
        Require(!(NetworkDaemon::gameRunning || Daemon().myClient || GameControl::Instance || GameManager::Instance),
                "the way back to the lounge closes the match");
        log.lines.clear();
        log.errors.clear();
    }

    static Bytes Restamped(std::span<const uint8_t> stream) {
        Bytes bytes(stream.begin(), stream.end());
        const auto tick = static_cast<int>(Clock::Milliseconds() / kFixedStepMilliseconds);
        for (size_t at = 0; at + MSGGameCommand::kServerHeaderSize <= bytes.size();) {
            const size_t payload = bytes[at + 1] | size_t{bytes[at + 2]} << 8;
            const auto frame = static_cast<uint16_t>(tick + bytes[at + 3] % (2 * kTickSpread + 1) - kTickSpread);
            bytes[at + 3] = static_cast<uint8_t>(frame);
            bytes[at + 4] = static_cast<uint8_t>(frame >> 8);
            at += MSGGameCommand::kServerHeaderSize + payload;
        }
        return bytes;
    }
};

/// Lives until the process ends.
MatchHarness* harness = nullptr;

}  // namespace
}  // namespace hb

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    hb::PrepareTestEnvironment();
    hb::Log::SetTerminalLevel(hb::LogLevel::Error);
    hb::harness = new hb::MatchHarness;
    hb::harness->CheckStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hb::harness->Play({data, size});
    return 0;
}
