#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "standin/state/account.h"

namespace hb::standin {

/// One player's place in a match.
struct Seat {
    /// The account id, which a client names when it asks the game server for its tank. Empty for a scripted player.
    std::string userId;
    std::string name;
    /// The team's bit: A 1, B 2, C 4, D 8.
    uint8_t team = 0;
    uint8_t tankId = 0;
    uint32_t skin = 0;
    uint8_t tankLevel = 1;
    /// In the order of the tank's loadout.
    std::vector<AbilityTier> tiers;
};

/// A match as the coordinator has put it together. Every seat of every team is filled.
struct MatchPlan {
    std::string battleId;
    ArenaRow arena;
    std::vector<Seat> seats;
};

struct SeatResult {
    Seat seat;
    bool won = false;
    uint16_t deaths = 0;
    uint16_t takedowns = 0;
    uint32_t damage = 0;
    uint32_t healing = 0;
};

/// What the coordinator needs of a game server. All calls come from the thread that pumps the stand-in.
class MatchHost {
public:
    enum class Presence {
        /// No running match keeps a seat for the player.
        None,
        /// The player has a seat in a running match but is not connected, and may join or rejoin it.
        Away,
        Playing,
    };

    /// Hands in how every player of the battle did, in the order the score page is to list them. It must be called
    /// before a client is sent to its score page, and may be called again: a team that falls early is reported while
    /// the others play on, and an account's result follows the latest report until the account claims it.
    using ReportResults = std::function<void(const std::vector<SeatResult>&)>;

    virtual ~MatchHost() = default;

    /// Starts a match and returns the loopback port it listens on, or nothing when it cannot be hosted.
    virtual std::optional<uint16_t> Open(const MatchPlan& plan, ReportResults report) = 0;

    /// In any running match.
    virtual Presence PresenceOf(const std::string& userId) const = 0;
    /// In that battle alone; None once it is over.
    virtual Presence PresenceIn(const std::string& battleId, const std::string& userId) const = 0;

    /// Does what is due by the platform's clock, without blocking.
    virtual void Pump() = 0;
};

}  // namespace hb::standin
