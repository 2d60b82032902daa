#include "tests/journeys/game_journey.h"

#include "platform/async/clock.h"

namespace hb {
namespace {

/// 2030-01-15 12:00 UTC, so that the day's offers are always the same and no daily reset is near.
constexpr double kUsualDate = 1'894'708'800;

}  // namespace

GameJourney::GameJourney(const GameOptions& options) : ClientJourney(options.screen) {
    Clock::SetUnixSeconds(kUsualDate + options.secondsLater);
    folder = options.folder.empty() ? ownFolder.emplace().path : options.folder;
    standIn.emplace(
        standin::StandInOptions{.stateDir = folder / "standin", .account = options.account, .admin = options.admin});
    Connect(standIn->BoundPorts(), DataFolderIn(folder));
    beforeFrame.Add([this] { standIn->Pump(); });
}

// The client signs out while the stand-in still answers.
GameJourney::~GameJourney() { Quit(); }

}  // namespace hb
