#pragma once

#include <gmock/gmock.h>

#include "tests/journeys/client_journey.h"
#include "tests/support/temp_data_folder.h"

namespace hb {

struct GameOptions {
    /// What a newly created account has: "new", "veteran" or "developer".
    std::string account = "veteran";
    JourneyOptions screen = kPhone;
    /// Holds the client's data and the stand-in's state. Empty: a new folder that goes with the journey.
    std::filesystem::path folder = {};
    /// How long after the usual date, a day's noon UTC, the journey begins.
    double secondsLater = 0;
    standin::AdminAccount admin = {};
};

/// A player and the stand-in, in this process, on free ports. See tests/README.md.
///
///     GameJourney journey({.account = "new", .screen = kTablet});
///     journey.ToLounge();
class GameJourney : public ClientJourney {
public:
    explicit GameJourney(const GameOptions& options = {});
    ~GameJourney() override;

    standin::StandIn& StandIn() { return *standIn; }
    const std::filesystem::path& Folder() const { return folder; }
    /// The client's data folder inside a journey's folder.
    static std::filesystem::path DataFolderIn(const std::filesystem::path& folder) { return folder / "client"; }

private:
    std::optional<TempDataFolder> ownFolder;
    std::filesystem::path folder;
    std::optional<standin::StandIn> standIn;
};

}  // namespace hb
