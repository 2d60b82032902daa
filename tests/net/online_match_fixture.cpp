/*
 * Sets up a client that joins a match whose server is played by the test. The constructor prepares
 * the content and the loading page, Join loads the arena and accepts the client's connection as
 * peer, and Send writes commands to it as server frames. The remaining functions build the spawn
 * commands of a small match. Nothing can be sent before Join has set peer.
 */
#include "tests/net/online_match_fixture.h"

#include "core/shell/page_pre_game.h"
#include "core/singletons/smb_controller.h"
#include "net/loading/battleground_io.h"
#include "platform/io/build_info.h"
#include "platform/io/content.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

// Writes the fields in the order of the arguments, and each argument's type decides how it goes on
// the wire. Callers therefore spell out types such as int16_t{19}, uint8_t{2} or 0.0F; a plain
// number of another type would shift everything behind it for the reader.
template <class... Fields>
MSGGameCommand SpawnCommand(SpawnProto kind, uint8_t nid, const std::string& prefab, const Fields&... fields) {
    return {.CommandID = CommandProto::NETWORK_SPAWN,
            .Payload = NetworkWriter().Write(kind, nid, prefab, fields...).Take()};
}

}  // namespace

OnlineMatch::OnlineMatch() {
    // The roots are added first, so that scenes and prefabs of the match can be found when
    // something loads them.
    for (const char* folder : {"tests/game/tutorial_content", "tests/net/match_content"}) {
        Content::AddRoot(std::filesystem::path(BuildInfo::kSourceFolder) / folder);
    }
    services->AddComponent<SMBController>();

    const Ref<SceneObject> page = SceneObject::Create("PagePreGame", services);
    // The page stays inactive, so its Instance and the panel, text and image that loading uses are
    // set by hand below.
    page->SetActive(false);
    loadingPanel = SceneObject::Create("Loading", page);
    PagePreGame::Instance = page->AddComponent<PagePreGame>();
    PagePreGame::Instance->loadingPanel = loadingPanel;
    PagePreGame::Instance->loadingText = loadingPanel->AddComponent<Text>();
    PagePreGame::Instance->loadingImage = loadingPanel->AddComponent<Image>();
    RunFrames(2);
}

DataArena OnlineMatch::Arena() const {
    return {.scene = "NetArena", .ip = "127.0.0.1", .port = listener.Port(), .teams = 2, .players = 2};
}

void OnlineMatch::Load(const DataArena& arena) {
    // Set before loading starts, so that the load already finds it.
    BattlegroundIO::Instance->hostLoader.Set(true);
    BattlegroundIO::Instance->Load(arena);
}

void OnlineMatch::Join() {
    Load(Arena());
    // The client appears only during loading, so it is checked for null before it is asked whether
    // it runs. Accept is tried last and fills peer.
    ASSERT_TRUE(
        RunUntil([&] { return Daemon().myClient && Daemon().myClient->isRunning && (peer = listener.Accept()); }));
}

void OnlineMatch::JoinRunningMatch() {
    Join();
    // The state and a running manager go ahead of the platforms, one for each team, so a test
    // begins in the middle of play.
    Play({GameCommandTable::GAME_STATE_VARS(2), Manager(BitGame::Running), Platform(241, TypeTeam::A),
          Platform(242, TypeTeam::B)});
}

void OnlineMatch::UnloadMatch() {
    Scenes::Load("EmptyArena");
    RunFrames(5);
}

// Stamps the frame with the clock counted in fixed steps: with steps of 20 ms, 1000 ms would give
// 50. The cast wraps at 65536, as the client's frame index does. Only Payload is sent, so a
// command that carries just CommandData would go out empty.
void OnlineMatch::Send(const MSGGameCommand& cmd) {
    peer->Send(
        ServerFrame(cmd.CommandID, static_cast<uint16_t>(Clock::Milliseconds() / kFixedStepMilliseconds), cmd.Payload));
}

// Sends all commands before the first frame runs, then gives the client time to receive them and
// reach their frame.
void OnlineMatch::Play(const std::vector<MSGGameCommand>& commands) {
    for (const MSGGameCommand& cmd : commands) Send(cmd);
    RunFrames(15);
}

MSGGameCommand OnlineMatch::Manager(BitGame phase) {
    return SpawnCommand(SpawnProto::GAME_MANAGER, kManager, "GameManager", int16_t{180}, int16_t{19}, phase,
                        std::string("battle"));
}

MSGGameCommand OnlineMatch::Platform(uint8_t nid, TypeTeam team) {
    // Team A stands at -40 and any other team at 40, so the two platforms lie 80 apart.
    const Vec3 position{team == TypeTeam::A ? -40 : 40, 0, 0};
    return SpawnCommand(SpawnProto::SPAWNBASE, nid, "Interactables/SpawnBase", Extensions::ToInt(position), 0.0F, team,
                        uint8_t{2});
}

// Here the bits come before the team and the health before the position; a tank has its own order.
MSGGameCommand OnlineMatch::Structure(uint8_t nid, const std::string& kind, TypeTeam team, float health, Vec3 position,
                                      BitInteractable bits) {
    return SpawnCommand(SpawnProto::WALL, nid, "Interactables/" + kind, bits, team, health, Extensions::ToInt(position),
                        0.0F);
}

MSGGameCommand OnlineMatch::Tank(uint8_t nid, TypeTeam team, Vec3 position) {
    // The order and types have to match what the client reads for a tank. The name is made a
    // std::string because a bare literal would reach the writer as a character array.
    return SpawnCommand(SpawnProto::TANK, nid, "Tanks/Tank02", false, team, 1U << 13, BitInteractable::None, 100.0F,
                        Extensions::ToInt(position), 0.0F, 1.0F, uint8_t{0}, std::string("Ann"), "SP1" + ToText(team),
                        Bytes(8));
}

MSGGameCommand OnlineMatch::Pad(uint8_t nid) { return SpawnCommand(SpawnProto::POWERUP, nid, "Test/Pad", 0, 0.0F); }

// Counts the lines that contain the part, so a line that has it twice counts once.
long OnlineMatch::Logged(const std::string& part) const {
    return std::ranges::count_if(log.lines, [&](const std::string& line) { return line.find(part) != line.npos; });
}

}  // namespace hb
