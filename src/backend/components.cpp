/*
 * Adds the social pages, party and player status components to the component registry in one call,
 * so that scenes which contain them can be loaded after it.
 */
#include "backend/components.h"

#include "backend/social/friend_search_navigation.h"
#include "backend/social/page_chat.h"
#include "backend/social/page_social.h"
#include "backend/social/party_invitation_notification.h"
#include "backend/social/party_manager.h"
#include "backend/social/player_status.h"
#include "platform/scene/component_registry.h"

namespace hb {

void RegisterBackendComponents() {
    ComponentRegistry::Add<FriendSearchNavigation, PageChat, PageSocial, PageSocialTabs, PartyInvitationNotification,
                           PartyManager, PartyPlayerElement, PlayerStatus>();
}

}  // namespace hb
