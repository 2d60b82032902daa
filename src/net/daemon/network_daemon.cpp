/*
 * Runs a match from opening to clean-up and owns its TCP link. OpenOnlineMatch starts the client,
 * whose events drive the rest: OnConnect sends the spawn command and starts the keep-alives,
 * commands pass through FilterGameCommand to GameControl, and a disconnect ends in ReturnToLounge.
 * The state goes from Idle to Open, to Closing in ScheduleClose, and back to Idle in Cleanup.
 * KeepAlive repeats for as long as gameRunning is set.
 */
#include "net/daemon/network_daemon.h"

#include "backend/coordinator/game_coordinator.h"
#include "core/data/data.h"
#include "core/logging/debug.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/message_manager.h"
#include "core/singletons/smb_controller.h"
#include "core/tools/game_protocol_translation.h"
#include "core/tools/util.h"
#include "game/match/game_manager.h"
#include "lounge/start/button_battle_ground.h"
#include "net/dispatch/command_failure.h"
#include "net/dispatch/game_control.h"
#include "net/loading/battleground_io.h"
#include "net/loading/game_visuals.h"
#include "net/protocol/game_command_table.h"
#include "platform/scene/bindings.h"
#include "platform/services/analytics.h"
#include "presentation/appearance/appearance.h"

namespace hb {
namespace {

constexpr std::string_view kKeepAlive = "KeepAlive";
constexpr float kKeepAliveSeconds = 2;
constexpr std::string_view kMatchLostToast = "The connection to the match was lost";
constexpr float kMatchLostToastSeconds = 5;
/// Long enough for the lounge to have loaded.
constexpr int32_t kPlayButtonResetMs = 2000;

void ResetPlayButtonSoon() {
    ButtonBattleGround::allowReconnect = true;
    const auto reset = [] {
        if (ButtonBattleGround::Instance) ButtonBattleGround::Instance->SetButtonState(ButtonBattleGround::kBattle);
    };
    // Reconnecting is allowed at once, but the button changes only after the delay. Its instance
    // is looked up at that time, since it may have come or gone by then.
    InvokingAction::Execute(reset, kPlayButtonResetMs);
}

void TellCoordinator(bool inGame) {
    if (GameCoordinator::Instance) GameCoordinator::Instance->SetStatus(inGame);
}

}  // namespace

void NetworkDaemon::Describe(Bindings& bind) {
    HB_FIELDS(bind, raycastBeforeFire, tankTurretUpdateInterval);
    // These settings sit inside linkSettings, so they are bound one by one under flat names.
    // MyStartClient gives them to each new client.
    bind.Field("clientTickOffset", linkSettings.clientTickOffset);
    bind.Field("clientAdaptiveTickOffset", linkSettings.clientAdaptiveTickOffset);
    bind.Field("tcpNoDelay", linkSettings.socket.noDelay);
    bind.Field("sendBufferSize", linkSettings.socket.sendBufferSize);
    bind.Field("sendTimeout", linkSettings.socket.sendTimeoutMs);
    bind.Field("recvBufferSize", linkSettings.socket.recvBufferSize);
    bind.Field("recvTimeout", linkSettings.socket.recvTimeoutMs);
}

void NetworkDaemon::OnStart() {
    Instance = this;
    // Set after Instance, so that code waiting for it can use the instance straight away.
    daemonInit.Set();
}

// Delayed actions depend on this call, among them the close that ScheduleClose queues and the
// hiding of the lag pane.
void NetworkDaemon::OnLateUpdate() { InvokingAction::Update(); }

void NetworkDaemon::OnApplicationQuit() { Debug::Log("<color=red>OnApplicationQuit</color>"); }

Task<> NetworkDaemon::OpenOnlineMatch() {
    state = MatchState::Open;
    // Despite the name this is the clock reading at the start; OnGameClose works out the elapsed
    // time from it.
    gameTimeElapse = Util::GetTime();
    GameManager::SpawnCompleted = {};
    co_await SMBHelper::AttachSingletons(this);
    // Before the connect: an address that cannot be used closes the link at once, and that close ends the match.
    gameRunning = true;
    MyStartClient(GameManager::arena.ip, GameManager::arena.port);
    Debug::Log("<color=lime>-=-=-=Game Open=-=-=-</color>");
}

// The tutorial has no link: no client is started, and so no keep-alive runs. The coordinator is
// told from here.
Task<> NetworkDaemon::OnTutorialOpen() {
    state = MatchState::Open;
    gameTimeElapse = Util::GetTime();
    co_await SMBHelper::AttachSingletons(this);
    gameRunning = true;
    TellCoordinator(true);
    Debug::Log("<color=yellow>-=-=-=OnBoarding Game Open=-=-=-</color>");
}

void NetworkDaemon::MyStartClient(const std::string& myAddress, int myPort) {
    if (myClient) Debug::Log("Closing existing connection");
    // The old client goes first, with its disconnect handlers removed, so that replacing it does
    // not end the match through OnDisconnect.
    DropClient();
    myClient = object->AddComponent<TCPClient>();
    myClient->settings = linkSettings;
    myClient->event_OnConnected.Add(this, [this](NetConnection&) { OnConnect(); });
    myClient->event_OnDisconnected.Add(this, [this](NetConnection&) { OnDisconnect(); });
    myClient->event_OnError.Add([](NetConnection&, const std::string& errorMsg) {
        Debug::LogError("<b>Client connection error</b> : " + errorMsg);
    });
    myClient->event_OnCommand.Add(this, &NetworkDaemon::FilterGameCommand);
    // Comes after the settings and all the handlers, because the link can raise an event as soon
    // as it is asked to connect.
    myClient->Connect(myAddress, myPort);
    Debug::Log(fmt::format("<color=green>MyStartClient {}:{}</color>", myAddress, myPort));
}

void NetworkDaemon::OnConnect() {
    gameRunning = true;
    Debug::Log(fmt::format("{}<color=white><b> had Connected to game server! - with Skin:</b></color>{}",
                           Data::user.username, Appearance::mySkinPacked));
    GameCommandTable::SPAWN_PLAYER(Appearance::mySkin.tank_id, Data::user._id, Data::user.username,
                                   Appearance::mySkinPacked)
        .SendToServer();
    KeepAlive();
}

void NetworkDaemon::KeepAlive() {
    if (!gameRunning) return;
    // Called even when nothing can be sent, so that a dead link is still noticed as late.
    monitor.OnKeepAliveDue();
    if (myClient && myClient->IsConnected()) GameCommandTable::SYSTEM_KEEPALIVE().SendToServer();
    Invoke(kKeepAlive, kKeepAliveSeconds, [this] { KeepAlive(); });
}

void NetworkDaemon::FilterGameCommand(const MSGGameCommand& cmd) {
    // The link outlives the match's objects by part of a frame.
    if (state == MatchState::Closing) return;
    try {
        GameControl::ProccessGameCommand(cmd);
    } catch (const std::exception&) {
        // A command that throws is reported and dropped, and the link goes on to the next one.
        ReportCommandFailure(cmd);
    }
}

void NetworkDaemon::ForceStopClient() {
    if (Instance) Instance->OnDisconnect();
}

void NetworkDaemon::OnDisconnect() {
    Debug::Log("CTCP Client - OnDisconnect [timeout/error]");
    // After the result the server may close first; before it, the player would otherwise not know why the match ended.
    const bool over =
        GameManager::Instance && HasAny(GameManager::Instance->bitGame, BitGame::GameOver | BitGame::Ended);
    // With no GameManager, over is false, so a connection that fails before the match has loaded
    // shows the toast too.
    if (!over) MessageManager::Set(std::string(kMatchLostToast), kMatchLostToastSeconds);
    ReturnToLounge();
}

void NetworkDaemon::ReturnToLounge() {
    GameVisuals::HidePreGamePage();
    CanvasManager::LoungeActive(true);
    if (Instance) Instance->DropClient();
    // Unloading the match manager closes the match. Without one, nothing else would.
    if (GameManager::Instance) return;
    GameManager::Cleanup(true);
    // A match that is still open or closing is left out, because OnGameClose resets the button
    // itself.
    if (Instance && Instance->state == MatchState::Idle) ResetPlayButtonSoon();
}

void NetworkDaemon::DropClient() {
    // The member is emptied first, so a nested call during Close finds no client and returns.
    const Ref<TCPClient> client = std::exchange(myClient, nullptr);
    if (!client) return;
    // Must come before Close, or closing the link on purpose would be handled as a lost
    // connection.
    client->event_OnDisconnected.Clear();
    client->Close();
    client->Destroy();
}

void NetworkDaemon::ScheduleClose() {
    // Only an open match can be closed, so a second call while Closing queues nothing more.
    if (state != MatchState::Open) return;
    state = MatchState::Closing;
    // Queued instead of called directly, so that the caller can finish before the match's objects
    // go. Until then the Closing state makes FilterGameCommand drop commands.
    InvokingAction::Execute(this, [this] { OnGameClose(); }, 0);
}

void NetworkDaemon::OnGameClose() {
    const auto tank = static_cast<GameProtocolTranslation::TankName>(Appearance::mySkin.tank_id);
    Analytics::DesignEvent("game:time:" + ToText(tank), static_cast<float>(Util::TimeDiff(gameTimeElapse)));
    GameVisuals::ShowLoadingPanel(false);
    // Has to come before Cleanup, which resets GameManager::experience.
    if (GameCoordinator::Instance) GameCoordinator::Instance->GameExperienceFeedback();
    Cleanup();
    TellCoordinator(false);
    Debug::Log("<color=red>-=-=-=Game Close=-=-=-</color>");
    ResetPlayButtonSoon();
}

void NetworkDaemon::Cleanup() {
    // Idle is set before the manager is destroyed, so that a ScheduleClose made during its
    // destruction returns at once and does not queue another close.
    state = MatchState::Idle;
    gameRunning = false;
    opening.Cancel();
    spawner.Reset();
    // Instance is already null when the object is destroyed, so code that checks it no longer sees
    // a match.
    if (const Ref<GameManager> manager = std::exchange(GameManager::Instance, nullptr)) manager->object->Destroy();
    GameManager::experience = {};

    // A keep-alive left pending could find gameRunning set again by a match opened within 2
    // seconds, and would then run alongside that match's own.
    CancelInvoke(kKeepAlive);
    // A new monitor forgets unanswered keep-alives and again holds back the first lag report of
    // the next match.
    monitor = {};
    DropClient();
    // The link may have steered once more since the match's own clean-up.
    Time::SetScale(1);

    GameVisuals::LoadedCount = 0;
    GameVisuals::LoadCount = 0;
    if (GameControl::Instance) GameControl::Instance->Destroy();
    if (BattlegroundIO::Instance) BattlegroundIO::Instance->Reset();
}

}  // namespace hb
