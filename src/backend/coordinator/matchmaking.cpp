/*
 * Turns the player's wish for a match into a request, and the coordinator's notices into a loaded
 * arena with an open host gate. A search goes from the queue notice to the preparation states and
 * ends in a load, a failure or an abandonment. The game server's address comes either inside the
 * preparation notice or later in MATCH_FOUND, and hostLoader is set only once a usable port has
 * been read. The inQueue flag is shared by the handlers and tells a lost connection whether there
 * was a search to report.
 */
#include "backend/coordinator/matchmaking.h"

#include <limits>

#include "backend/coordinator/game_coordinator.h"
#include "backend/coordinator/lounge_access.h"
#include "backend/protocol/game_coordinator_packets.h"
#include "core/logging/debug.h"
#include "core/shell/page_pre_game.h"
#include "game/match/game_manager.h"
#include "lounge/audio/audio_2d.h"
#include "lounge/start/button_battle_ground.h"
#include "net/loading/battleground_io.h"
#include "platform/scene/scenes.h"

namespace hb {
namespace {

/// From this state on, a preparation notice describes the match.
constexpr uint8_t kStateArenaChosen = 3;
/// This state alone also carries the game server's address; after the others it follows in MATCH_FOUND.
constexpr uint8_t kStateServerReady = 4;
constexpr uint8_t kMaxTeams = 4;
constexpr uint16_t kQueueRejoin = 0;
constexpr int kNoticeMs = 2000;
constexpr int kConfirmSound = 5;

void ShowThenReturnToLounge(const std::string& text) {
    // Without the page the text is simply dropped, so callers can report an end of the search from
    // any scene.
    if (PagePreGame::Instance) PagePreGame::Instance->SetText(text, kNoticeMs, true);
}

/// False, after a warning, when the port is not one: the arena keeps what it had.
bool ReadServerAddress(NetPacket& packet, DataArena& arena) {
    // Both fields are read before the port is judged. Even a bad address leaves the packet at the
    // next field, so the caller can go on reading the players.
    const std::string ip = packet.ReadString();
    const int32_t number = packet.ReadInt32();
    const std::optional<uint16_t> port = IpEndPoint::RemotePort(number);
    if (!port) {
        Log::Warning("<b>[MatchMaker]</b> The game server's port {} is out of range; the match cannot start", number);
        return false;
    }
    // Written only after the check, so that the arena never holds a new address with an old port.
    arena.port = *port;
    arena.ip = ip;
    return true;
}

DataArena ReadArena(NetPacket& packet) {
    DataArena arena;
    arena.teams = packet.ReadByte();
    arena.players = packet.ReadByte();
    // The frame carries 32 bits and the arena keeps the low 16: 7 stays 7, while 65537 would
    // become 1. The play time below is narrowed in the same way.
    arena.id = static_cast<uint16_t>(packet.ReadInt32());
    arena.scene = packet.ReadString();
    arena.name = packet.ReadString();
    arena.type = static_cast<TypeArena>(packet.ReadUInt32());
    arena.gametime = static_cast<int16_t>(packet.ReadInt32());
    return arena;
}

std::vector<GamePlayer> ReadPlayers(NetPacket& packet) {
    // One byte gives the count, so there are at most 255 players, and a count of 0 gives an empty
    // list.
    std::vector<GamePlayer> players(packet.ReadByte());
    for (GamePlayer& player : players) {
        player.teamId = packet.ReadByte();
        player.userName = packet.ReadString();
        player.tankId = packet.ReadByte();
        player.skinId = packet.ReadUInt32();
    }
    return players;
}

}  // namespace

void Matchmaking::AddRoutes(PacketRouter& router) {
    using enum GameCoordinatorProtocols::ClientMessages;
    // The queue and match-found notices are guarded: their handlers do not run while a match does.
    // The entries without a guard run at any time.
    router.Route(MATCH_IN_QUEUE, {[this](NetPacket& packet) { OnQueueStarted(packet); }, NoMatchRuns});
    router.Route(MATCH_FOUND, {[this](NetPacket& packet) { OnMatchStart(packet); }, NoMatchRuns});
    router.Route(MATCH_ABANDONED, {[this](NetPacket& packet) { OnMatchAbandonded(packet); }});
    router.Route(MATCH_ABANDON_QUEUE, {[this](NetPacket&) { OnQueueAbandonded(); }});
    router.Route(MATCH_NO_SERVERS, {[this](NetPacket&) { OnMatchPreparationFailed(); }});
    router.Route(GAME_PREPARING, {[this](NetPacket& packet) { OnMatchPreparationState(packet); }});
    router.Route(GAME_PREPARING_FAILED, {[this](NetPacket&) { OnMatchPreparationFailed(); }});
}

void Matchmaking::FindMatch(int32_t requestedBG) {
    Debug::Log("<b>[GameCoordinator]</b> Requesting match!");
    // Only the button changes here. inQueue stays false until the coordinator confirms with its
    // queue notice, so a connection lost before that shows no message.
    SetPlayButton(ButtonBattleGround::kSearching);
    coordinator.Send(GameCoordinatorPackets::Client::FIND_MATCH(requestedBG));
}

void Matchmaking::FindEternalMatch() {
    Debug::Log("<b>[GameCoordinator]</b> Requesting ETERNAL match!");
    SetPlayButton(ButtonBattleGround::kSearching);
    coordinator.Send(GameCoordinatorPackets::Client::FIND_MATCH_ETERNAL());
}

void Matchmaking::OnConnectionLost() {
    // Reading and clearing the flag in one step means that a second loss in a row shows nothing.
    if (std::exchange(inQueue, false)) ShowThenReturnToLounge("Connection lost!");
}

void Matchmaking::OnQueueStarted(NetPacket& packet) {
    inQueue = true;
    // The number only chooses the text below: 0 means a return to an existing game, anything else
    // a new search.
    const bool rejoining = packet.ReadUInt16() == kQueueRejoin;
    if (Audio2D::Instance) Audio2D::Instance->PlayOneShot(kConfirmSound);
    if (!PagePreGame::Instance) return;
    // The largest possible time keeps the text up until another one replaces it or the page is
    // closed.
    PagePreGame::Instance->SetText(rejoining ? "Reconnecting to existing game..." : "Looking for game",
                                   std::numeric_limits<int>::max(), false);
}

void Matchmaking::OnQueueAbandonded() {
    inQueue = false;
    if (PagePreGame::Instance) PagePreGame::Instance->SetActive(false);
    SetPlayButton(ButtonBattleGround::kBattle);
    Debug::Log("<b>[MatchMaker] Queue <color=red>ABANDONDED</color></b>");
}

void Matchmaking::OnMatchPreparationState(NetPacket& packet) {
    const uint8_t state = packet.ReadByte();
    Debug::Log(fmt::format("Match preparing: STATE - {}", state));
    // Earlier states carry no arena to read. They are logged, and the search goes on with inQueue
    // unchanged.
    if (state < kStateArenaChosen) return;

    // Nothing changes until the whole frame has been read and checked: a gate opened for a match that never loads
    // would let the next one start without an address.
    DataArena arena = ReadArena(packet);
    // The address lies between the arena and the players, and only in state 4. In state 3 the left
    // side is already true, so nothing is read and the players follow at once; reading an address
    // there would eat into their bytes.
    const bool reachable = state != kStateServerReady || ReadServerAddress(packet, arena);
    std::vector<GamePlayer> players = ReadPlayers(packet);
    // Four teams pass and five do not. The scene has to exist here because the load below relies
    // on its name.
    if (arena.teams > kMaxTeams || !Scenes::Exists(arena.scene)) {
        Log::Warning("Cannot play a match of {} teams in the scene \"{}\"", arena.teams, arena.scene);
        OnMatchPreparationFailed();
        return;
    }
    // Judged only now, although the port was read earlier, so both kinds of refusal come before
    // the first change to shared state.
    if (!reachable) {
        OnMatchPreparationFailed();
        return;
    }

    // From here on the match is accepted. The players are stored and, in state 4, the gate is set
    // before the load starts, so both are in place when loading begins.
    inQueue = false;
    GameManager::gamePlayers = std::move(players);
    if (state == kStateServerReady) BattlegroundIO::Instance->hostLoader.Set(true);
    BattlegroundIO::Instance->Load(std::move(arena));
}

// Needs no packet, which is why it serves two routed messages and also the preparation handler
// when that refuses a match.
void Matchmaking::OnMatchPreparationFailed() {
    inQueue = false;
    ShowThenReturnToLounge("No Server Found");
    Debug::LogWarning("Match preparation FAILED! No game servers available");
}

void Matchmaking::OnMatchStart(NetPacket& packet) {
    inQueue = false;
    // The address goes straight into the shared arena, which the preparation notice described
    // without one. If the port is bad, the loader is told to give up, because the gate will not be
    // opened for this match.
    if (!ReadServerAddress(packet, GameManager::arena)) {
        BattlegroundIO::Instance->FailToStart();
        return;
    }
    Debug::Log(fmt::format("Match Ready! [{}@{}]", GameManager::arena.ip, GameManager::arena.port));
    BattlegroundIO::Instance->hostLoader.Set(true);
}

void Matchmaking::OnMatchAbandonded(NetPacket& packet) {
    // Read before anything changes, so a frame that is cut short throws and leaves the search as
    // it was.
    const std::string reason = packet.ReadString();
    inQueue = false;
    Debug::Log(fmt::format("Match preparation FAILED! <b>{}</b>", reason));
    ShowThenReturnToLounge(reason);
    SetPlayButton(ButtonBattleGround::kBattle);
    HideIntermission();
}

}  // namespace hb
