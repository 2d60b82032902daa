/*
 * Wires one store to the HTTP handlers, the game server and the coordinator, and moves the parts
 * that have no thread of their own. The constructor hands over the match host and the ports before
 * it starts the HTTP services. From then on, awards cross from the game API to the coordinator
 * only when Pump() collects them.
 */
#include "standin/stand_in.h"

#include <fmt/format.h>

#include "platform/io/build_info.h"

namespace hb::standin {
namespace {

std::filesystem::path DataDirOf(const StandInOptions& options) {
    return options.dataDir.empty() ? std::filesystem::path(BuildInfo::kSourceFolder) / "standin/data" : options.dataDir;
}

/// Clients post their errors here instead of logging them, so this is the only place where they show.
std::string PrintDebugPost(const WebRequest& request) {
    if (request.path != "/debug") throw Refusal("There is no such path.", Refusal::kNotFound);
    std::string line = fmt::format("[client {}] {}", request.Text("type"), request.Text("message"));
    // Control characters could drive the terminal.
    std::ranges::replace_if(line, [](unsigned char c) { return c < ' ' && c != '\n'; }, ' ');
    fmt::print(stderr, "{}\n", line);
    return "{}";
}

}  // namespace

StandIn::StandIn(const StandInOptions& options)
    : store(options.stateDir, DataDirOf(options), options.account),
      gameApi(store, options.seed),
      adminApi(store, options.admin),
      games(MatchRules::Load(DataDirOf(options), *store.Data()), options.seed),
      coordinator(store, options.ports.coordinator, options.seed, options.record),
      web(options.ports.web, options.record, [this](const WebRequest& request) { return gameApi.Handle(request); }),
      debug(options.ports.debug, options.record, PrintDebugPost),
      admin(options.ports.admin, options.record,
            [this](const WebRequest& request) { return adminApi.Handle(request); }) {
    coordinator.SetMatchHost(&games);
    // Read back from the services, because an option of 0 leaves the choice of port open until it
    // is bound.
    gameApi.SetPorts(web.Port(), coordinator.Port());
    for (HttpService* service : {&web, &debug, &admin}) service->Start();
}

void StandIn::Pump() {
    // Notices come first, so that the coordinator has them before its own turn in the same call.
    for (const AwardNotice& notice : gameApi.TakeAwardNotices())
        coordinator.RelayAward(notice.accountId, notice.orderId);
    coordinator.Pump();
    (otherHost ? *otherHost : games).Pump();
}

void StandIn::SetMatchHost(std::unique_ptr<MatchHost> host) {
    // The coordinator gets the new host before the assignment destroys a previous one, so it is
    // not left with a pointer to a freed host.
    coordinator.SetMatchHost(host.get());
    otherHost = std::move(host);
}

}  // namespace hb::standin
