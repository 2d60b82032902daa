#pragma once

#include <map>
#include <vector>

#include "backend/social/social_records.h"
#include "platform/async/task.h"

namespace hb {

class PageSocial;
class PartyInvitationNotification;
class PartyManager;
class PlayerStatus;
class PromptWindowElements;
class SceneObject;
class SocialSession;
class Text;

/// Shows the social session in the lounge: friend rows, party seats, the invitation toast and the prompt window.
/// The lounge may be gone at any of these calls, so each touches only the widgets that still exist.
class SocialWidgets {
public:
    explicit SocialWidgets(SocialSession& session) : session(session) {}

    /// Finds the widgets of a freshly loaded lounge and shows the models in them. The toast and the prompt window
    /// stay on the overlay, and are made only once.
    void Attach();
    /// No party and no friends: the local seat, the placeholder row and no count. A search under way is called off.
    void Clear();
    /// Shows everything anew from the session's models.
    void Rebuild();

    void ShowLocalPlayer();
    /// The player's own name, on the stage and in the party tab, as the user record has it now.
    void ShowOwnName();
    void AddPartyMember(const PartyPlayerData& member);
    void RemovePartyMember(int32_t refID);
    bool LocalOwnsParty() const;
    void ShowInvitation(const PartyInvitation& invitation);

    void AddFriendToList(const FriendListPlayerData& data);
    void RemoveFriendFromList(int32_t refID);
    void ShowOnlineCount();
    /// Without results the search goes back to its entry state.
    void ShowSearchResults(std::vector<FUser> users);

    /// The prompt that invites one player.
    void OnFriendListPlayerClick(const std::string& username, int32_t refID);
    /// The prompt that lists the players whom the coordinator suggests.
    void PartyManager_OnRequestSuggestedInvites();

private:
    /// Which part of the prompt window shows; the other is hidden.
    enum class Prompt { Invitation, Suggestions };

    void ShowPrompt(Prompt prompt);
    void ForgetFriendRows();
    void ShowPlaceholderIfAlone();
    Task<> SendInvitation(int32_t refID, int opening);
    Task<> ListSuggestions(int opening);

    SocialSession& session;
    Ref<PageSocial> page;
    Ref<SceneObject> friendsContainer;
    /// The friend rows by refID.
    std::map<int32_t, Ref<PlayerStatus>> social_friends_elementMap;
    Ref<SceneObject> defaultFriendsElement;
    Ref<PartyManager> partyManager;
    Ref<Text> txtOnlinePlayersCounter;
    Ref<PartyInvitationNotification> partyInviteNotificationPrompt;
    Ref<SceneObject> promptWindow;
    Ref<PromptWindowElements> partyInvitationPrompt;
    Ref<PromptWindowElements> partyInvitationSuggestions;
    /// Counts the openings of the prompt window, so that an answer to an earlier one changes nothing.
    int promptOpenings = 0;
};

}  // namespace hb
