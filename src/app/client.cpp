/*
 * Starts and ends the game. The constructor copies the settings into the static fields of the
 * parts that use them, registers the component types and only then loads the first scene. The
 * destructor shuts the frame loop down, releases the coordinator and drains HTTP last, so that
 * requests begun by the earlier steps are waited for too.
 */
#include "app/client.h"

#include "app/component_types.h"
#include "backend/coordinator/game_coordinator.h"
#include "core/logging/debug.h"
#include "core/login/login.h"
#include "core/settings.h"
#include "core/shell/message_manager.h"
#include "platform/io/http_client.h"
#include "platform/io/local_files.h"
#include "platform/io/local_store.h"
#include "platform/scene/scenes.h"
#include "platform/services/game_services.h"
#include "platform/services/rewarded_ads.h"

namespace hb {
namespace {

/// How long quitting waits for the sign-out to get through.
constexpr int kSignOutWaitMs = 500;

void ApplySettings() {
    if (!settings::dataDir.value.empty()) DataFolder::SetPath(settings::dataDir.value);
    // Comes after SetPath, so that the folder cleared is the one the settings chose.
    LocalFiles::RemoveLeftovers(DataFolder::Path());
    LocalStore::onSaveFailed = MessageManager::TellSaveFailed;
    Login::host = settings::webHosts.value;
    Login::port = settings::webPort.value;
    Debug::auditorUrl = settings::debugUrl.value;
    GameServices::Install(std::make_unique<GameServices>(settings::servicesAccount.value));
    std::string rewardUrl = settings::adsRewardUrl.value;
    if (rewardUrl.empty() && !Login::host.empty()) {
        rewardUrl = Login::host.front() + ":" + std::to_string(Login::port) + "/adWatched";
    }
    RewardedAds::Configure({.rewardUrl = rewardUrl});
}

}  // namespace

Client::Client() {
    ApplySettings();
    RegisterComponentTypes();
    Scenes::LoadNow(settings::scene.value);
}

Client::~Client() {
    FrameLoop::Shutdown();
    GameCoordinator::Instance.reset();
    HttpClient::Drain(kSignOutWaitMs);
}

}  // namespace hb
