#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/async/clock.h"

// A refID is the coordinator's id of a player. Skins are packed. Names and texts come from other players: show them as
// plain text.
namespace hb {

/// One online friend.
struct FriendListPlayerData {
    int32_t RefID = 0;
    std::string UserName;
    bool InGame = false;
    /// Seconds online as reported, and the tick count at that moment.
    int32_t actualTime = 0;
    int32_t creationTime = 0;

    /// Seconds online now.
    int64_t TimeOnline() const {
        return int64_t{actualTime} + Clock::TicksBetween(creationTime, Clock::TickCount()) / 1000;
    }
    void SetTimeOnline(int32_t seconds) {
        actualTime = seconds;
        creationTime = Clock::TickCount();
    }
};

/// One member of the party.
struct PartyPlayerData {
    int32_t RefID = 0;
    std::string UserName;
    bool IsOwner = false;
    bool HasPrivileges = false;
    uint8_t TankID = 0;
    uint32_t SkinID = 0;
};

struct PartyInvitation {
    int32_t fromRefID = 0;
    int32_t partyID = 0;
    std::vector<std::string> memberNames;
};

/// How an invitation of ours ended.
struct InvitationOutcome {
    enum class Kind { Sent, Failed, TimedOut };

    Kind kind = Kind::TimedOut;
    /// For a failure: why, in words for the player.
    std::string reason = {};
};

/// A player found by a search, or suggested for the party.
struct FUser {
    std::string name;
    int32_t refID = 0;
};

/// One line of the lounge chat as the coordinator relays it.
struct ChatLine {
    std::string from;
    std::string msg;
    int32_t gcId = 0;
    uint8_t tankId = 0;
    uint32_t skinId = 0;
    int32_t msAgo = 0;
    int32_t msgId = 0;
};

}  // namespace hb
