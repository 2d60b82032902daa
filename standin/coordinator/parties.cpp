/*
 * Keeps parties as lists of refIds with the leader first, and one pending invitation per invitee.
 * Invite stores an invitation, and Accept, which Pump also calls for scripted players, checks the
 * conditions again before a larger party replaces the inviter's old one. A player without a party
 * has no entry, and MembersWith answers with a list of one instead, so a size of 1 means no party.
 * After a change of members, Publish shows the new party to those in it.
 */
#include "standin/coordinator/parties.h"

#include "platform/async/clock.h"

namespace hb::standin {
namespace {

constexpr size_t kLargestParty = 3;
constexpr size_t kMostSuggestions = 10;
constexpr int64_t kInvitationLifeMs = 30000;
constexpr int64_t kScriptedAnswerMs = 1000;

}  // namespace

void Parties::Invite(const Player& inviter, int32_t inviteeRefId) {
    const Player* invitee = roster.Find(inviteeRefId);
    std::optional<Failure> failure = WhyNotInvite(inviter, invitee);
    // The invitee is not null here, because WhyNotInvite reports a failure for null. A scripted
    // player who would not accept is refused at once, so no invitation is left waiting.
    if (!failure && invitee->IsScripted() && !invitee->script.accepts) failure = Failure::Unavailable;
    if (failure) {
        inviter.Send(Frame(Message::PARTY_INVITATION_FAILED)
                         .Write<int32_t>(inviteeRefId)
                         .WriteString(invitee ? invitee->name : "")
                         .Write<Failure>(*failure));
        return;
    }

    // Inviting the same player again overwrites the entry and restarts its 30 seconds. An
    // invitation from somebody else never gets this far, as it fails with PendingOther.
    invitations[inviteeRefId] = {inviter.refId, Clock::Milliseconds()};
    const Party party = MembersWith(inviter.refId);
    Frame invitation(Message::PARTY_INVITATION);
    // A party goes by its leader's id.
    invitation.Write<int32_t>(inviter.refId).WriteString(inviter.name).Write<int32_t>(party.front());
    invitation.Write<uint8_t>(static_cast<uint8_t>(party.size()));
    for (const int32_t member : party) invitation.WriteString(roster.Find(member)->name);
    invitee->Send(invitation);
    inviter.Send(Frame(Message::PARTY_INVITATION_SENT));
}

void Parties::Accept(const Player& invitee, int32_t inviterRefId) {
    // The invitation is used up even if the check below fails, so it cannot be accepted twice.
    if (!TakeInvitation(invitee.refId, inviterRefId)) return;
    // Much may have happened since the invitation was sent.
    const Player* inviter = roster.Find(inviterRefId);
    if (!inviter || WhyNotInvite(*inviter, &invitee)) return;

    // A copy, taken before Dissolve removes the stored party. The invitee goes to the end, so the
    // leader stays in front, and an inviter who was alone becomes the leader.
    Party party = MembersWith(inviterRefId);
    party.push_back(invitee.refId);
    Dissolve(inviterRefId);
    parties.push_back(party);
    Publish(invitee);
}

void Parties::Decline(Player& invitee, int32_t inviterRefId, bool ignore) {
    // The result does not matter: the wish to ignore the inviter holds even if the invitation has
    // lapsed.
    TakeInvitation(invitee.refId, inviterRefId);
    if (ignore) invitee.ignored.insert(inviterRefId);
}

bool Parties::Leave(const Player& player) {
    // Done before the test for a party, because a player without one can have an invitation too.
    // Pump relies on the invitee being in the roster while the entry exists.
    invitations.erase(player.refId);
    Party party = MembersWith(player.refId);
    if (party.size() == 1) return false;

    const Frame notice = Frame(Message::PARTY_ABANDON).Write<int32_t>(player.refId).WriteString(player.name);
    // Sent while the old list is whole, so the one who leaves gets the notice as well.
    for (const int32_t member : party) roster.Find(member)->Send(notice);
    Dissolve(player.refId);

    // The lead passes to the next person. Scripted players do not stay together by themselves.
    std::erase(party, player.refId);
    // When 5 leaves the party 5, 1000001, 6, the list is 1000001, 6. The first client found is 6,
    // and the swap makes it 6, 1000001. If the leader stayed, the swap changes nothing.
    const auto leader = std::ranges::find_if(party, [&](int32_t id) { return !roster.Find(id)->IsScripted(); });
    if (party.size() > 1 && leader != party.end()) {
        std::iter_swap(party.begin(), leader);
        parties.push_back(party);
        Publish(*roster.Find(party.front()));
    }
    return true;
}

void Parties::Suggest(const Player& asker) {
    std::vector<const Player*> suggested;
    for (const auto& [refId, player] : roster.Players()) {
        // The roster is ordered by refId, so when more than ten qualify, those with the lowest ids
        // are named.
        if (suggested.size() < kMostSuggestions && !WhyNotInvite(asker, &player)) suggested.push_back(&player);
    }
    Frame reply(Message::PARTY_REQUEST_SUGGESTED_LIST);
    reply.Write<uint8_t>(static_cast<uint8_t>(suggested.size()));
    for (const Player* player : suggested) reply.WriteString(player->name).Write<int32_t>(player->refId);
    asker.Send(reply);
}

void Parties::Publish(const Player& player) {
    const Party party = MembersWith(player.refId);
    if (party.size() == 1) return;

    Frame frame(Message::PARTY_PRIVILEGES);
    frame.Write<uint8_t>(static_cast<uint8_t>(party.size()));
    for (const int32_t refId : party) {
        const Player& member = *roster.Find(refId);
        const bool leads = refId == party.front();
        frame.Write<int32_t>(refId).WriteString(member.name).Write<bool>(leads);
        // Only the others have a privileges byte, and none of them may act for the party.
        if (!leads) frame.Write<bool>(false);
        frame.Write<uint8_t>(member.tankId).Write<uint32_t>(member.skin);
    }
    for (const int32_t refId : party) roster.Find(refId)->Send(frame);
}

void Parties::Pump() {
    // Over a copy, since answering takes the invitation away.
    for (const auto& [refId, invitation] : std::map(invitations)) {
        const int64_t age = Clock::Milliseconds() - invitation.sentMs;
        const Player& invitee = *roster.Find(refId);
        if (invitee.IsScripted() && age >= kScriptedAnswerMs) Accept(invitee, invitation.inviter);
        // Erasing by key does nothing if Accept has already taken the entry.
        if (age >= kInvitationLifeMs) invitations.erase(refId);
    }
}

std::vector<int32_t> Parties::MembersWith(int32_t refId) const {
    for (const Party& party : parties) {
        if (std::ranges::count(party, refId) > 0) return party;
    }
    // The list is never empty, so callers may use front() without a test, and a lone player counts
    // as their own leader.
    return {refId};
}

std::optional<Parties::Failure> Parties::WhyNotInvite(const Player& inviter, const Player* invitee) const {
    // The inviter is recognised by address, so both arguments must be the roster's own objects,
    // not copies.
    if (!invitee || invitee == &inviter || invitee->inGame || invitee->ignored.contains(inviter.refId)) {
        return Failure::Unavailable;
    }
    if (MembersWith(invitee->refId).size() > 1) return Failure::InOther;
    if (MembersWith(inviter.refId).size() >= kLargestParty) return Failure::Unavailable;
    const auto pending = invitations.find(invitee->refId);
    // A pending invitation from the same inviter is no obstacle, which is what allows it to be
    // renewed.
    if (pending != invitations.end() && pending->second.inviter != inviter.refId) return Failure::PendingOther;
    return std::nullopt;
}

bool Parties::TakeInvitation(int32_t invitee, int32_t inviter) {
    const auto found = invitations.find(invitee);
    if (found == invitations.end() || found->second.inviter != inviter) return false;
    invitations.erase(found);
    return true;
}

void Parties::Dissolve(int32_t member) {
    std::erase_if(parties, [&](const Party& party) { return std::ranges::count(party, member) > 0; });
}

}  // namespace hb::standin
