#include "backend/social/social_widgets.h"

#include "backend/social/social_session.h"

namespace hb {

void SocialWidgets::Rebuild() {
    ShowLocalPlayer();
    for (const FriendListPlayerData& player : session.Friends()) AddFriendToList(player);
    for (const PartyPlayerData& member : session.Party()) AddPartyMember(member);
    ShowOnlineCount();
}

// TODO(feature): the social page, the party panel, the toast and the prompt window.
void SocialWidgets::Attach() {}
void SocialWidgets::Clear() {}
void SocialWidgets::ShowLocalPlayer() {}
void SocialWidgets::AddPartyMember(const PartyPlayerData& /*member*/) {}
void SocialWidgets::RemovePartyMember(int32_t /*refID*/) {}
void SocialWidgets::ShowInvitation(const PartyInvitation& /*invitation*/) {}
void SocialWidgets::AddFriendToList(const FriendListPlayerData& /*data*/) {}
void SocialWidgets::RemoveFriendFromList(int32_t /*refID*/) {}
void SocialWidgets::ShowOnlineCount() {}
void SocialWidgets::ShowSearchResults(std::vector<FUser> /*users*/) {}

}  // namespace hb
