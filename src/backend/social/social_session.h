#pragma once

#include <string>
#include <vector>

#include "backend/coordinator/packet_router.h"
#include "backend/social/social_records.h"
#include "backend/social/social_widgets.h"

namespace hb {

class GameCoordinator;

/// The party and the online friends as the coordinator reports them, and the requests about them. The models are kept
/// up to date during a match too; the widgets hear of changes only while no match runs.
class SocialSession {
public:
    explicit SocialSession(GameCoordinator& coordinator) : coordinator(coordinator) {}

    SocialWidgets widgets{*this};

    const std::string& MyUsername() const { return myUsername; }
    int32_t MyRefID() const { return myRefID; }
    /// A player alone counts as the owner of a party of one.
    bool LocalOwnsParty() const { return localPartyOwnership; }
    bool LocalHasAuthority() const { return localPartyAuthority; }
    /// Both in the order of their first report.
    const std::vector<FriendListPlayerData>& Friends() const { return friends; }
    const std::vector<PartyPlayerData>& Party() const { return party; }

    Task<InvitationOutcome> Invite(int32_t refID);
    void AnswerInvitation(GameCoordinatorProtocols::PartyProtocol response, int32_t inviterRefID);
    /// Empty also when no answer comes.
    Task<std::vector<FUser>> RequestSuggestions();

    void AddRoutes(PacketRouter& router);
    /// A new connection starts with no party and no friends.
    void Reset();
    void OnAuthorized(const std::string& username, int32_t refID);
    void Reload();

private:
    void OnPlayerStatusChange(NetPacket& packet);
    void OnPartyInvitation(NetPacket& packet);
    void OnPartyMemberPrivilegesUpdate(NetPacket& packet);
    void OnPartyJoin(const PartyPlayerData& me);
    void OnPartyMemberLeave(NetPacket& packet);
    void OnUserSearch(NetPacket& packet);
    void ShowPartyRole() const;

    GameCoordinator& coordinator;
    std::string myUsername;
    int32_t myRefID = 0;
    bool localPartyAuthority = true;
    bool localPartyOwnership = true;
    std::vector<FriendListPlayerData> friends;
    std::vector<PartyPlayerData> party;
};

}  // namespace hb
