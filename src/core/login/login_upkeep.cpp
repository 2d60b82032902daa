#include "backend/coordinator/game_coordinator.h"
#include "core/data/data.h"
#include "core/logging/debug.h"
#include "core/login/login.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/countdown.h"
#include "core/shell/page_reconnecting.h"
#include "core/tables/tables.h"
#include "core/web/lounge_reply.h"
#include "core/web/lounge_request.h"
#include "lounge/ads/ads_manager.h"
#include "lounge/portraits/render_boxes.h"
#include "lounge/shop/shop_cards.h"
#include "lounge/start/page_start.h"
#include "lounge/tanks/my_tank_selector.h"
#include "lounge/wealth/wealth_bar.h"
#include "net/daemon/network_daemon.h"
#include "platform/async/clock.h"
#include "platform/io/records.h"
#include "platform/services/analytics.h"

namespace hb {
namespace {

constexpr float kCredentialGraceSeconds = 999;
constexpr const char* kShopResetInvoke = "MidnightShopReset";
/// The reset begins this much early with clearing the shelf, so that its request goes out on the dot.
constexpr int kShopResetLeadSeconds = 1;
constexpr float kShopResetRetrySeconds = 3;
constexpr int kShopResetStepMs = 303;

void RebuildShopViews() {
    if (NetworkDaemon::gameRunning) return;
    RenderBoxes::ClearLow();
    if (ShopCards::Instance) ShopCards::Instance->Refresh(true);
    if (MyTankSelector::Instance) MyTankSelector::Instance->Refresh();
    PageStart::CreateTank();
    if (AdsManager::Instance) AdsManager::Instance->Reset();
}

}  // namespace

void Login::OnApplicationPause(bool paused) {
    if (!initialized) return;
    if (paused) {
        logoutRealtimeSinceStartup = static_cast<float>(Clock::Seconds()) + kCredentialGraceSeconds;
        if (NetworkDaemon::gameRunning) NetworkDaemon::ForceStopClient();
        if (!ignoreOnApplicationPause) {
            Analytics::EndSession();
            Logout();
        }
    } else {
        if (CanvasManager::pageReconnecting) {
            CanvasManager::pageReconnecting->SetActive(true, PageReconnecting::kLingerSeconds);
        }
        ReLogin();
    }
    ignoreOnApplicationPause = 0;
}

void Login::OnApplicationQuit() {
    Logout();
    if (GameCoordinator::Instance) GameCoordinator::Instance->Shutdown();
}

void Login::ReLogin() {
    if (!Instance) return;
    validSession = false;
    WealthBar::SetFriends(0);
    if (!authorization.empty() && static_cast<float>(Clock::Seconds()) <= Instance->logoutRealtimeSinceStartup) {
        Instance->GetGame(true);
    } else {
        Instance->DoLogin(true, true);
    }
}

void Login::Logout() {
    if (!authorization.empty())
        HttpClient::Send({.url = auditorUrl + "/logout", .headers = FormHeaders(authorization)});
}

void Login::ScheduleShopReset(const DataGame& game) {
    Countdown::secondsUntil = game.secToReset - kShopResetLeadSeconds;
    InvokeShopReset(Countdown::secondsUntil);
}

void Login::InvokeShopReset(float seconds) {
    CancelInvoke(kShopResetInvoke);
    Invoke(kShopResetInvoke, seconds, [this] { MidnightShopReset(); });
}

void Login::StartShopDay(const DataGame& game) {
    Data::game.gm = game.gm;
    Data::game.cardInShop = game.cardInShop;
    Data::game.skinInShop = game.skinInShop;
    Data::game.freeToPlay = game.freeToPlay;
    MyCardIO::data.gm = game.gm;
    MyCardIO::data.cardInShop.clear();
    MyCardIO::data.skinInShop.clear();
    RebuildShopViews();
}

Task<> Login::MidnightShopReset() {
    if (!NetworkDaemon::gameRunning && ShopCards::Instance) ShopCards::Instance->Clear();
    const int32_t endingGeneration = Data::game.gm;
    co_await Delay(kShopResetLeadSeconds * 1000);
    const WebReply answer = co_await PostLoungeReply({.path = "/gameInShop",
                                                      .form = HttpForm().Add("gm", endingGeneration),
                                                      .errorSuffix = " Login.MidnightShopReset()",
                                                      .giveUpText = "Login.MidnightShopReset() - too many attempts",
                                                      .schedule = {.stepMs = kShopResetStepMs}});
    // A games reply that brought the new day meanwhile has refilled the shelf and scheduled the next reset.
    if (!IsAlive() || Data::game.gm != endingGeneration) co_return;
    if (answer.IsUnreadable()) {
        // Like a record of the day that ends: asked for again.
        InvokeShopReset(kShopResetRetrySeconds);
        Debug::LogWarning("MidnightShopReset out of Sync, retrying in 3 seconds");
        co_return;
    }
    if (!answer.IsComplete()) co_return;
    const std::optional<std::string> text = answer.text;
    if (text->empty()) {
        Debug::LogWarning("EMPTY gameInShop");
        co_return;
    }

    if (Countdown::Instance) Countdown::Instance->Clear();
    // A body that is not the game record is logged and asked for again, like a record of the day that ends.
    const std::optional<Json> reply = ParseLoungeReply(*text, "Login.MidnightShopReset()");
    const auto game = reply ? ReadJson<DataGame>(*reply) : DataGame{};
    if (game.gm > endingGeneration) {
        ScheduleShopReset(game);
        StartShopDay(game);
    } else {
        InvokeShopReset(kShopResetRetrySeconds);
        Debug::LogWarning("MidnightShopReset out of Sync, retrying in 3 seconds");
    }
}

}  // namespace hb
