#include "backend/coordinator/game_coordinator.h"
#include "core/data/data.h"
#include "core/logging/debug.h"
#include "core/login/login.h"
#include "core/login/login_visuals.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/page_reconnecting.h"
#include "core/shell/page_system_status.h"
#include "core/tables/tables.h"
#include "core/web/web_request.h"
#include "game/game_x.h"
#include "lounge/chests/my_loot_slots.h"
#include "platform/async/clock.h"
#include "platform/io/records.h"
#include "platform/services/device.h"
#include "platform/text/text.h"

namespace hb {
namespace {

/// A 32-bit float like the server's "av", so that equal versions compare equal.
float ApplicationVersion() { return ParseNumber<float>(Device::ApplicationVersion()).value(); }

void HideReconnectingPage() {
    if (CanvasManager::pageReconnecting)
        CanvasManager::pageReconnecting->SetActive(false, PageReconnecting::kLingerSeconds);
}

void ShowUpdatePage(const std::string& requiredVersion) {
    if (CanvasManager::pageSystemStatus) CanvasManager::pageSystemStatus->ShowUpdateClient(requiredVersion);
}

template <class... Loaders>
void RefreshChanged(const DataGame& game) {
    const auto refresh = [&](Ref<TableLoader> loader) {
        if (loader && loader->VersionIn(game) != loader->VersionIn(Data::game))
            loader->Refresh(loader->VersionIn(game));
    };
    (refresh(Loaders::instance), ...);
}

}  // namespace

void Login::ShowOfflineNote() {
    if (CanvasManager::pageSystemStatus) CanvasManager::pageSystemStatus->ShowNote("Servers are offline");
}

Task<> Login::GetGame(bool relogin) {
    const HttpForm form = HttpForm().Add("relogin", ToText(relogin)).Add("gm", Data::game.gm);
    const WebReply reply = co_await Post(WebRequest::ToGameApi("/a/games", form));
    if (!IsAlive()) co_return;
    if (reply.IsTransportError()) {
        Debug::LogError(reply.error + " @ Login.GetGame()");
        co_await Delay(kRetryDelayMs);
        if (IsAlive()) DoLogin(false, true);
    } else if (reply.IsUnreadable()) {
        TreatAsServiceDown();
    } else if (!reply.IsComplete()) {
        Debug::LogError("Login.GetGame() - too many attempts");
        RetryLaterAtStart();
    } else if (reply.text.empty()) {
        Debug::LogWarning("Login.GetGame - EMPTY json Game");
    } else {
        HideReconnectingPage();
        ClientCheckCacheVersions(Json::Parse(reply.text));
    }
}

bool Login::AcceptsThisClient(const DataGame& game) {
    if (game.build == 0 || !game.active) {
        ShowOfflineNote();
    } else if (game.av > ApplicationVersion()) {
        ShowUpdatePage(ToText(game.av));
    } else if (GameX::build < game.build) {
        ShowUpdatePage(ToText(game.build));
    } else if (!game.msg.empty()) {
        Debug::LogError("Login.ClientCheckCacheVersions - " + game.msg);
        DoLogin(false, true);
    } else {
        return true;
    }
    return false;
}

void Login::ClientCheckCacheVersions(const Json& json) {
    DataGame game;
    try {
        game = ReadJson<DataGame>(json);
        // The fields that the relogin takes must fit as well, before anything changes.
        DataGame merged = Data::game;
        MergeJson(json, merged);
    } catch (const JsonError& error) {
        Debug::LogError(std::string("Login.GetGame - the reply is not a game record: ") + error.what());
        TreatAsServiceDown();
        return;
    }
    if (!AcceptsThisClient(game)) return;

    // The reply proves that the credential works, also on the road that skipped the sign-in.
    loggedIn = true;
    validSession = true;
    if (CanvasManager::pageSystemStatus) CanvasManager::pageSystemStatus->Hide();
    CanvasManager::HideErrorPages();

    if (GameCoordinator::Instance) GameCoordinator::Instance->Connect();
    ScheduleShopReset(game);

    // The relogin flag cannot tell which pass this is: a retry may be the first to get through, and a pass after a
    // transport error comes without the flag.
    if (loadersStarted) {
        RefreshTables(game, json);
        HideReconnectingPage();
    } else {
        Data::game = game;
        LoadTables();
    }
    // The chests' count-downs run from this reply's server time.
    serverTimestampReceivedMs = Clock::Milliseconds();
    if (MyLootSlots::Instance) MyLootSlots::Instance->Refresh();
}

Task<> Login::LoadTables() {
    loadersStarted = true;
    IO->SetActive(true);
    for (const Ref<JSONComponent>& loader : IO->GetComponents<JSONComponent>()) {
        LoginVisuals::AddLoadingProgress("Loading " + loader->TypeName());
        co_await loader->FinishLight.Signal();
        if (!IsAlive()) co_return;
    }
    networkManager->SetActive(true);
    OnAllLoaded();
}

void Login::RefreshTables(const DataGame& game, const Json& json) {
    if (game.gm != Data::game.gm) StartShopDay(game);
    // The ladders and the player's own tables keep what they had at start.
    RefreshChanged<ArenaIO, CardIO, ShopIO, SkinIO, PaletteIO, AbilityIO, SubAbilityIO, PrefabIO, TankIO, LootIO>(game);
    MergeJson(json, Data::game);
    for (const Ref<TableLoader>& loader : IO->GetComponents<TableLoader>()) loader->RetryIfFailed();
}

void Login::OnAllLoaded() {
    if (showLounge) CanvasManager::LoungeActive(true);
    if (!HasAny(Data::user.bit, BitAccount::Developer) || !CanvasManager::canvasOverlay) return;
    if (const auto frameRateOverlay = CanvasManager::canvasOverlay->Find("DebugFPS")) frameRateOverlay->SetActive(true);
}

}  // namespace hb
