#pragma once

#include <atomic>
#include <mutex>
#include <random>

#include "standin/state/store.h"
#include "standin/web/web_request.h"

namespace hb::standin {

/// What the games reply says about the service as a whole.
struct ServiceStatus {
    /// False shows "Servers are offline".
    bool active = true;
    /// The lowest client build and application version that are accepted.
    int32_t build = 1;
    float version = 0;
    /// The news. None takes those of the rules.
    std::optional<std::string> notes;
};

/// A watched ad that the coordinator is to tell its player about.
struct AwardNotice {
    std::string accountId;
    uint32_t orderId = 0;
};

/// The game's web API: sign-in, the game record, the tables and the lounge's actions. Safe on any thread.
class GameApi {
public:
    GameApi(Store& store, uint32_t seed) : store(store), random(seed) {}

    std::string Handle(const WebRequest& request);

    /// The ports to which the sign-in reply sends a client.
    void SetPorts(uint16_t web, uint16_t coordinator);
    void SetStatus(const ServiceStatus& newStatus);
    std::vector<AwardNotice> TakeAwardNotices();

private:
    Account Authenticate(const WebRequest& request);
    std::string SignIn(const WebRequest& request);
    std::string GameRecord();
    std::string TankTiers(const WebRequest& request);
    /// Called by the ads service, not the player: the field "sid" is the reward id that the ad was shown with.
    std::string AdWatched(const WebRequest& request);

    Store& store;
    std::atomic<uint16_t> webPort = 0;
    std::atomic<uint16_t> coordinatorPort = 0;
    /// Only used inside the store's transactions, which run one at a time.
    std::mt19937 random;

    std::mutex mutex;
    ServiceStatus status;
    std::vector<AwardNotice> awardNotices;
};

}  // namespace hb::standin
