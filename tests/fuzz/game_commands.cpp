// What a game server sends during a match, applied to a live one: moves, hits, game bits, scores and remote calls on
// the match manager, the tanks, their abilities and the arena's structures. A command that makes no sense may be
// dropped and logged, never take the client down; and whatever came, going back to the lounge must close the match.
//
// Each input gets a fresh match, spawned before the input arrives: a manager, both platforms, a tank on each side
// (one of them with the mines and one with the capture), a base, a tower, a gate, a wall and a power-up pad. The input
// is then sent as the rest of the stream. Its frame fields are rewritten to fall due within a few ticks, so that all of
// its commands reach the live objects; everything else, lengths included, stays as it came.
//
// HULLBREAK_FUZZ_SEEDS=<folder> writes the seeds, one for each command and remote call, into the folder and stops.
#include <cstdlib>
#include <fstream>
#include <span>

#include "abilities/framework/ability.h"
#include "game/interactable/interactable.h"
#include "game/structures/powerup_spawner.h"
#include "net/daemon/network_daemon.h"
#include "net/dispatch/game_control.h"
#include "net/rpc/rp_command.h"
#include "platform/io/build_info.h"
#include "platform/io/content.h"
#include "tests/fuzz/require.h"
#include "tests/net/online_match_fixture.h"
#include "tests/support/test_environment.h"

namespace hb {
namespace {

using enum TypeTeam;

/// How many ticks after the server's the input's commands may fall due.
constexpr int kTickSpread = 4;

/// The starting match's objects.
constexpr uint8_t kBase = 1, kTower = 2, kWall = 3, kGate = 4, kPad = 5;
/// Tank09 carries the capture (96), Tank05 the mines (36).
constexpr uint8_t kCaptureTank = 8, kMinesTank = 9;
constexpr uint8_t kCapture = 96, kMines = 36;
/// Tank09's first ability: the calls that every ability takes go to it.
constexpr uint8_t kFirstAbility = 35;

class MatchHarness : public OnlineMatch {
public:
    MatchHarness() { Content::AddRoot(std::filesystem::path(BuildInfo::kSourceFolder) / "tests/fuzz/content"); }

    void TestBody() override {}

    void Play(std::span<const uint8_t> stream) {
        StartMatch();
        peer->Send(Restamped(stream));
        RunFrames(kTickSpread + 3);
        Leave();
    }

    /// Checks once that the match that every input starts from has all of its objects.
    void CheckStart() {
        StartMatch();
        Require(Ability::Find(kCaptureTank, kCapture) && Ability::Find(kMinesTank, kMines),
                "the starting match's tanks have their abilities");
        Require(PowerupSpawner::GetByNid(kPad) != nullptr, "the starting match has its power-up pad");
        Leave();
    }

    static void WriteSeeds(const std::filesystem::path& folder);

private:
    static std::vector<MSGGameCommand> StartingCommands() {
        return {GameCommandTable::GAME_STATE_VARS(11),
                Manager(BitGame::Running),
                PlatformAt(241, A, {-18, 0, 0}),
                PlatformAt(242, B, {18, 0, 0}),
                Spawn(SpawnProto::BASE, kBase, "Base", B, {14, 0, -14}),
                Spawn(SpawnProto::TOWER, kTower, "Tower", B, {6, 0, 12}),
                Spawn(SpawnProto::WALL, kWall, "Wall", B, {0, 0, 6}),
                Spawn(SpawnProto::GATE, kGate, "Gate", B, {4, 0, -6}),
                Pad(kPad),
                TankOf(kCaptureTank, A, 9, {-10, 0, 0}),
                TankOf(kMinesTank, B, 5, {10, 0, 0})};
    }

    static bool MatchIsUp() {
        return Interactable::GetTankByNid(kCaptureTank) && Interactable::GetTankByNid(kMinesTank) &&
               Interactable::GetByNid(kBase) && Interactable::GetByNid(kTower) && Interactable::GetByNid(kWall) &&
               Interactable::GetByNid(kGate);
    }

    void StartMatch() {
        Load({.scene = "FuzzArena", .ip = "127.0.0.1", .port = listener.Port(), .teams = 2, .players = 2});
        Require(
            RunUntil([&] { return Daemon().myClient && Daemon().myClient->isRunning && (peer = listener.Accept()); }),
            "the client connects to the game server");
        for (const MSGGameCommand& cmd : StartingCommands()) Send(cmd);
        Require(RunUntil(MatchIsUp, 2000), "the starting match has its tanks and structures");
    }

    /// What the end of a match and the way back to the lounge do.
    void Leave() {
        peer->Close();
        peer.reset();
        UnloadMatch();
        GameManager::Cleanup(true);
        RunFrames(2);
        Require(!(NetworkDaemon::gameRunning || Daemon().myClient || GameControl::Instance || GameManager::Instance),
                "the way back to the lounge closes the match");
        log.lines.clear();
        log.errors.clear();
    }

    static MSGGameCommand Spawn(SpawnProto kind, uint8_t nid, const std::string& what, TypeTeam team, Vec3 at) {
        MSGGameCommand cmd = Structure(nid, what, team, 150, at);
        cmd.Payload[0] = Bits(kind);
        return cmd;
    }

    static MSGGameCommand PlatformAt(uint8_t nid, TypeTeam team, Vec3 at) {
        return {.CommandID = CommandProto::NETWORK_SPAWN,
                .Payload = NetworkWriter()
                               .Write(SpawnProto::SPAWNBASE, nid, std::string("Interactables/SpawnBase"),
                                      Extensions::ToInt(at), 0.0F, team, uint8_t{2})
                               .Take()};
    }

    static MSGGameCommand TankOf(uint8_t nid, TypeTeam team, int model, Vec3 at) {
        MSGGameCommand cmd = Tank(nid, team, at);
        const std::string from = "Tanks/Tank02", to = "Tanks/Tank" + ToPadded(model, 2);
        const auto name = std::ranges::search(cmd.Payload, from);
        std::ranges::copy(to, name.begin());
        return cmd;
    }

    static Bytes Restamped(std::span<const uint8_t> stream) {
        Bytes bytes(stream.begin(), stream.end());
        const auto tick = static_cast<int>(Clock::Milliseconds() / kFixedStepMilliseconds);
        for (size_t at = 0; at + MSGGameCommand::kServerHeaderSize <= bytes.size();) {
            const size_t payload = bytes[at + 1] | size_t{bytes[at + 2]} << 8;
            const auto frame = static_cast<uint16_t>(tick + bytes[at + 3] % (kTickSpread + 1));
            bytes[at + 3] = static_cast<uint8_t>(frame);
            bytes[at + 4] = static_cast<uint8_t>(frame >> 8);
            at += MSGGameCommand::kServerHeaderSize + payload;
        }
        return bytes;
    }
};

/// A seed is a stream of server frames; the frame fields are rewritten anyway.
void WriteSeed(const std::filesystem::path& folder, const std::string& name, const std::vector<MSGGameCommand>& cmds) {
    Bytes bytes;
    for (size_t at = 0; at < cmds.size(); ++at) {
        const Bytes frame = ServerFrame(cmds[at].CommandID, static_cast<uint16_t>(at), cmds[at].Payload);
        bytes.insert(bytes.end(), frame.begin(), frame.end());
    }
    std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

template <class... Fields>
MSGGameCommand Command(CommandProto id, const Fields&... fields) {
    return {.CommandID = id, .Payload = NetworkWriter().Write(fields...).Take()};
}

void MatchHarness::WriteSeeds(const std::filesystem::path& folder) {
    using enum CommandProto;
    const int32_t ahead = Extensions::ToInt({10, 0, 0});
    WriteSeed(folder, "moves",
              {Command(TANK_MOVE, TankMoveProto::MOVE, ahead, kCaptureTank),
               Command(TANK_MOVE, TankMoveProto::TRANSIT, ahead, kMinesTank),
               Command(TANK_MOVE, TankMoveProto::SPEED_MULTIPLIER, 1.5F, kCaptureTank),
               Command(TANK_MOVE, TankMoveProto::ROTATE, ahead, kMinesTank),
               Command(TANK_MOVE, TankMoveProto::SLIDE, ahead | (90 << 24), kCaptureTank)});
    WriteSeed(folder, "shots", {Command(TANK_SHOT, kMinesTank, kCaptureTank), Command(TANK_SHOT, kWall, kMinesTank)});
    WriteSeed(folder, "emote", {Command(TANK_EMOTE, uint16_t{3}, kCaptureTank)});
    WriteSeed(folder, "position-correction",
              {Command(NETWORK_OBJECT_POS_CORRECTION, kMinesTank, ahead, 45.0F, 80.0F),
               Command(NETWORK_OBJECT_POS_CORRECTION, kWall, ahead, 0.0F, 10.0F)});
    WriteSeed(folder, "base-target", {Command(BASE_SET_TARGET, uint8_t{0}, kCaptureTank, kBase)});
    WriteSeed(folder, "tower-shooting", {Command(TOWER_SHOOTING, kCaptureTank, kTower)});
    WriteSeed(
        folder, "health",
        {Command(INTERACTABLE_HEALTH_CHANGE, kMinesTank, 10.0F), Command(INTERACTABLE_HEALTH_CHANGE, kGate, 0.0F)});
    WriteSeed(
        folder, "game-bits",
        {GameCommandTable::SET_WAITTIME(10), GameCommandTable::GAME_TIMESET(30, 120, "battle", BitGame::Running, 2),
         GameCommandTable::GAME_BIT(BitGame::Overtime), GameCommandTable::GAME_TIMESCALE(0.5F)});
    WriteSeed(folder, "bit-interactable", {Command(GAME_BIT_INTERACTABLE, BitInteractable{1}, kMinesTank)});
    WriteSeed(
        folder, "score",
        {GameCommandTable::GAME_SCORE_DATA({A, B}, {{A, {.Points = 40, .BaseKills = 1}}, {B, {.TankKills = 2}}})});
    WriteSeed(folder, "powerup", {Command(POWERUP_SPAWNER_STATE, kPad, true, uint8_t{1}, kCaptureTank)});
    WriteSeed(folder, "keepalive", {Command(SYSTEM_KEEPALIVE, int32_t{0})});
    WriteSeed(folder, "reject-entry", {GameCommandTable::REJECT_ENTRY("Full")});
    WriteSeed(folder, "unspawn",
              {GameCommandTable::NETWORK_UNSPAWN(kWall), GameCommandTable::NETWORK_UNSPAWN(kMinesTank)});
    WriteSeed(folder, "spawn-late", {Pad(6), Structure(7, "Wall", A, 100, {-10, 0, 5})});

    // One call of every remote method, with the values that a packed call leaves out.
    for (int32_t index = 0; const RpcSignature* signature = RpcSignature::Find(index); ++index) {
        const auto method = static_cast<RpcMethod>(index);
        RpcAddress target{.nid = kCaptureTank, .abilityId = kFirstAbility};
        if (method == RpcMethod::Rpc_Mines) target = {.nid = kMinesTank, .abilityId = kMines};
        if (method == RpcMethod::ProjectileCollided) target.abilityId = kCapture;
        if (index >= Bits(RpcMethod::RelayLeaderBoard)) target = {.nid = kManager};
        if (method == RpcMethod::Spin) target = {.nid = kMinesTank};
        WriteSeed(folder, "rpc-" + std::string(signature->name),
                  {RPCommand::GetRPCPackage(method, target, signature->defaults)});
    }
}

/// Lives until the process ends.
MatchHarness* harness = nullptr;

}  // namespace
}  // namespace hb

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    hb::PrepareTestEnvironment();
    hb::Log::SetTerminalLevel(hb::LogLevel::Error);
    hb::harness = new hb::MatchHarness;
    hb::WriteSeedsIfAsked(hb::MatchHarness::WriteSeeds);
    hb::harness->CheckStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hb::harness->Play({data, size});
    return 0;
}
