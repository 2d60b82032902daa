#pragma once

#include <vector>

#include "backend/social/social_records.h"

namespace hb {

class SocialSession;

/// Shows the social session in the lounge: friend rows, party seats, the invitation toast and the prompt window.
/// The lounge may be gone at any of these calls, so each touches only the widgets that still exist.
class SocialWidgets {
public:
    explicit SocialWidgets(SocialSession& session) : session(session) {}

    /// Finds the widgets of a freshly loaded lounge. The toast and the prompt window last, and are made only once.
    void Attach();
    /// No party and no friends: the local seat and the placeholder row.
    void Clear();
    /// Shows everything anew from the session's models.
    void Rebuild();

    void ShowLocalPlayer();
    void AddPartyMember(const PartyPlayerData& member);
    void RemovePartyMember(int32_t refID);
    void ShowInvitation(const PartyInvitation& invitation);

    void AddFriendToList(const FriendListPlayerData& data);
    void RemoveFriendFromList(int32_t refID);
    void ShowOnlineCount();
    /// Without results the search goes back to its entry state.
    void ShowSearchResults(std::vector<FUser> users);

private:
    SocialSession& session;
};

}  // namespace hb
