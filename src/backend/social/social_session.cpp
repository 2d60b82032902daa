/*
 * Turns the coordinator's packets into two models, the friends online and the party, and passes
 * the changes on to the widgets. AddRoutes ties each message to its handler; a handler reads its
 * fields in wire order, updates the model first and then shows it, mostly only while no match
 * runs. Requests go the other way: Invite and RequestSuggestions wait for their reply as
 * coroutines, while AnswerInvitation sends and returns. The two flags for party ownership and
 * authority decide what the play button says.
 */
#include "backend/social/social_session.h"

#include <algorithm>

#include "backend/coordinator/game_coordinator.h"
#include "backend/coordinator/lounge_access.h"
#include "backend/protocol/game_coordinator_packets.h"
#include "core/logging/debug.h"
#include "lounge/start/button_battle_ground.h"

namespace hb {
namespace {

namespace Client = GameCoordinatorPackets::Client;
using GameCoordinatorProtocols::PartyProtocol;
using enum GameCoordinatorProtocols::ClientMessages;

/// A party of fewer than this many does not survive a member's leaving.
constexpr size_t kMembersToSurviveALeave = 3;

// Words for the reason byte of a failed invitation. A value without a case of its own gives
// "Unknown", so an unexpected byte still yields a text to show.
std::string FailureText(PartyProtocol reason) {
    switch (reason) {
        case PartyProtocol::INVITE_FAIL_PLAYER_PENDING_OTHER: return "Player has another pending party invitation";
        case PartyProtocol::INVITE_FAIL_PLAYER_UNAVAILABLE: return "Player is currently unavailable";
        case PartyProtocol::INVITE_FAIL_PLAYER_IN_OTHER: return "Player is in another party";
        default: return "Unknown";
    }
}

// The reads must keep this order, since each one moves the packet on. For an owner the && stops
// before the privileges read, so the next byte is taken as TankID; an unconditional read would
// shift every field after it. An owner therefore has HasPrivileges false.
PartyPlayerData ReadMember(NetPacket& packet) {
    PartyPlayerData member;
    member.RefID = packet.ReadInt32();
    member.UserName = packet.ReadString();
    member.IsOwner = packet.ReadByte() != 0;
    // The owner's entry has no privileges byte.
    member.HasPrivileges = !member.IsOwner && packet.ReadByte() != 0;
    member.TankID = packet.ReadByte();
    member.SkinID = packet.ReadUInt32();
    return member;
}

template <class Player>
void EraseByRefID(std::vector<Player>& players, int32_t refID) {
    std::erase_if(players, [&](const Player& player) { return player.RefID == refID; });
}

}  // namespace

void SocialSession::AddRoutes(PacketRouter& router) {
    router.Route(SOCIAL_PLAYER_STATUS_CHANGE, {[this](NetPacket& packet) { OnPlayerStatusChange(packet); }});
    router.Route(USER_SEARCH_BY_NAME, {[this](NetPacket& packet) { OnUserSearch(packet); }});
    router.Route(PARTY_PRIVILEGES, {[this](NetPacket& packet) { OnPartyMemberPrivilegesUpdate(packet); }});
    router.Route(PARTY_ABANDON, {[this](NetPacket& packet) { OnPartyMemberLeave(packet); }});
    router.Route(PARTY_INVITATION, {[this](NetPacket& packet) { OnPartyInvitation(packet); }, NoMatchRuns});
    // The two routes for an invitation's outcome only log. The prompt learns the result from
    // Invite, which waits for the same two messages through SocketReply.
    router.Route(PARTY_INVITATION_SENT, {[](NetPacket&) { Debug::Log("Party invitation sent"); }, NoMatchRuns});
    router.Route(PARTY_INVITATION_FAILED, {[](NetPacket&) { Debug::Log("Party invitation failed..."); }, NoMatchRuns});
    router.Route(PARTY_ABANDON_FAILED, {[](NetPacket&) { Log::Info("Can not abandon party - You're not in one"); }});
    // Known messages that need no handler.
    for (const auto id : {PARTY_INVITATION_ACCEPT, PARTY_AVAILABLE_BGS, PARTY_REQUEST_SUGGESTED_LIST, FRIEND_LIST_SHOW,
                          FRIEND_LIST_REQUESTS}) {
        router.Route(id, {});
    }
}

void SocialSession::Reset() {
    friends.clear();
    party.clear();
    // During a match only the models are emptied; Attach clears the widgets when a lounge is
    // loaded again.
    if (NoMatchRuns()) widgets.Clear();
}

void SocialSession::OnAuthorized(const std::string& username, int32_t refID) {
    myUsername = username;
    myRefID = refID;
    // Both flags are set before ShowLocalPlayer, which reads them back through the session to fill
    // the local seat.
    localPartyAuthority = true;
    localPartyOwnership = true;
    if (NoMatchRuns()) widgets.ShowLocalPlayer();
}

void SocialSession::Reload() {
    widgets.Rebuild();
    if (coordinator.IsConnected()) {
        // As the rebuilt panel shows it.
        SetPlayButton(widgets.LocalOwnsParty() ? ButtonBattleGround::kBattle : ButtonBattleGround::kWaitingForLeader);
    } else {
        SetPlayButton(ButtonBattleGround::kRestoringConnection);
    }
}

// Goes by the session's own flag, so callers must set localPartyOwnership first.
void SocialSession::ShowPartyRole() const {
    SetPlayButton(localPartyOwnership ? ButtonBattleGround::kBattle : ButtonBattleGround::kWaitingForLeader);
}

Task<InvitationOutcome> SocialSession::Invite(int32_t refID) {
    auto answer = co_await coordinator.SocketReply(Client::PARTY_INVITATION(refID),
                                                   {PARTY_INVITATION_SENT, PARTY_INVITATION_FAILED});
    // An empty answer means that neither of the two messages came, and is told to the player as a
    // timeout.
    if (!answer) co_return {InvitationOutcome::Kind::TimedOut};
    if (answer->MSG == PARTY_INVITATION_SENT) co_return {InvitationOutcome::Kind::Sent};
    // Two fields come before the reason byte. They are read and dropped only to reach it.
    answer->netpacket.ReadInt32();
    answer->netpacket.ReadString();
    co_return {InvitationOutcome::Kind::Failed, FailureText(static_cast<PartyProtocol>(answer->netpacket.ReadByte()))};
}

void SocialSession::AnswerInvitation(PartyProtocol response, int32_t inviterRefID) {
    coordinator.Send(Client::PARTY_INVITATION_RESPONSE(response, inviterRefID));
}

Task<std::vector<FUser>> SocialSession::RequestSuggestions() {
    auto answer =
        co_await coordinator.SocketReply(Client::PARTY_REQUEST_SUGGESTED_LIST(), {PARTY_REQUEST_SUGGESTED_LIST});
    if (!answer) co_return {};
    // The count is one byte, so a reply lists at most 255 players. Here the name comes before the
    // id; in search results it is the other way round.
    std::vector<FUser> users(answer->netpacket.ReadByte());
    for (FUser& user : users) {
        user.name = answer->netpacket.ReadString();
        user.refID = answer->netpacket.ReadInt32();
    }
    co_return users;
}

void SocialSession::OnPlayerStatusChange(NetPacket& packet) {
    const bool online = packet.ReadByte() != 0;
    FriendListPlayerData player;
    player.RefID = packet.ReadInt32();
    player.UserName = packet.ReadString();
    // Stamps the record with the current tick, so that TimeOnline can go on counting from the
    // reported seconds.
    player.SetTimeOnline(packet.ReadInt32());
    player.InGame = packet.ReadByte() != 0;

    if (online) {
        // A friend who is already known keeps the stored record.
        const auto known = std::ranges::find(friends, player.RefID, &FriendListPlayerData::RefID);
        const FriendListPlayerData& stored = known != friends.end() ? *known : friends.emplace_back(player);
        if (NoMatchRuns()) widgets.AddFriendToList(stored);
    } else {
        // A friend who isn't in the list is no error: nothing matches and nothing is erased.
        EraseByRefID(friends, player.RefID);
        if (NoMatchRuns()) widgets.RemoveFriendFromList(player.RefID);
    }
    widgets.ShowOnlineCount();
}

void SocialSession::OnPartyInvitation(NetPacket& packet) {
    PartyInvitation invitation;
    invitation.fromRefID = packet.ReadInt32();
    // This string isn't used, but must be read to get to the party id behind it.
    packet.ReadString();
    invitation.partyID = packet.ReadInt32();
    invitation.memberNames.resize(packet.ReadByte());
    for (std::string& name : invitation.memberNames) name = packet.ReadString();
    widgets.ShowInvitation(invitation);
}

void SocialSession::OnPartyMemberPrivilegesUpdate(NetPacket& packet) {
    // One packet may carry several members. Each updates the entry with its refID or is appended,
    // so a repeated report makes no duplicate, and members whom the packet doesn't name stay as
    // they are.
    for (int remaining = packet.ReadByte(); remaining > 0; --remaining) {
        const PartyPlayerData member = ReadMember(packet);
        const auto known = std::ranges::find(party, member.RefID, &PartyPlayerData::RefID);
        (known != party.end() ? *known : party.emplace_back()) = member;
        // The player's own entry carries the local role, so it sets the flags before the seat is
        // shown.
        if (member.RefID == myRefID) OnPartyJoin(member);
        if (NoMatchRuns()) widgets.AddPartyMember(member);
    }
}

void SocialSession::OnPartyJoin(const PartyPlayerData& me) {
    localPartyAuthority = me.HasPrivileges;
    localPartyOwnership = me.IsOwner;
    ButtonBattleGround::allowReconnect = false;
    // Comes last because it reads the ownership flag set above.
    ShowPartyRole();
}

void SocialSession::OnPartyMemberLeave(NetPacket& packet) {
    // The size is tested before anyone is removed. With three members, one other leaving fails 3 <
    // 3, so only that entry goes and two remain; with two members, 2 < 3 holds and the party is
    // dissolved. The player's own leaving dissolves it at any size, and the player is again the
    // owner of a party of one.
    const int32_t refID = packet.ReadInt32();
    packet.ReadString();
    // Counted in the model: the panel's seats stand still during a match.
    if (refID == myRefID || party.size() < kMembersToSurviveALeave) {
        party.clear();
        localPartyAuthority = true;
        localPartyOwnership = true;
        ShowPartyRole();
    } else {
        EraseByRefID(party, refID);
    }
    if (NoMatchRuns()) widgets.RemovePartyMember(refID);
}

void SocialSession::OnUserSearch(NetPacket& packet) {
    std::vector<FUser> users(packet.ReadByte());
    for (FUser& user : users) {
        // Each result ends in a byte that isn't used; without reading it the next player's id
        // would start one byte early.
        user.refID = packet.ReadInt32();
        user.name = packet.ReadString();
        packet.ReadByte();
    }
    widgets.ShowSearchResults(std::move(users));
}

}  // namespace hb
