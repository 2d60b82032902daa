#pragma once

#include "standin/coordinator/roster.h"

namespace hb::standin {

/// Parties of up to three players, and the invitations that form them.
class Parties {
public:
    explicit Parties(Roster& roster) : roster(roster) {}

    void Invite(const Player& inviter, int32_t inviteeRefId);
    void Accept(const Player& invitee, int32_t inviterRefId);
    void Decline(Player& invitee, int32_t inviterRefId, bool ignore);
    /// False when the player was in no party.
    bool Leave(const Player& player);
    /// Answers with the players who could be invited now.
    void Suggest(const Player& asker);
    /// Shows the player's party, if any, its members as they are now.
    void Publish(const Player& player);
    /// Lets old invitations lapse and scripted players answer theirs.
    void Pump();

    /// The player's party with its leader first, or the player alone.
    std::vector<int32_t> MembersWith(int32_t refId) const;

private:
    using Party = std::vector<int32_t>;

    enum class Failure : uint8_t { PendingOther = 0, Unavailable = 1, InOther = 2 };

    struct Invitation {
        int32_t inviter;
        int64_t sentMs;
    };

    std::optional<Failure> WhyNotInvite(const Player& inviter, const Player* invitee) const;
    /// Takes the invitee's invitation away if it came from this inviter.
    bool TakeInvitation(int32_t invitee, int32_t inviter);
    void Dissolve(int32_t member);

    Roster& roster;
    std::vector<Party> parties;
    /// By invitee, who can have only one.
    std::map<int32_t, Invitation> invitations;
};

}  // namespace hb::standin
