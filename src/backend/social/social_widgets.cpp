/*
 * Draws the session's models into whatever lounge widgets exist and turns clicks back into session
 * requests. Attach finds or makes the widgets, Clear brings them to their empty state and Rebuild
 * fills them from the models; between those calls the session reports single changes. The prompt
 * window is shared by the invitation to one player and the list of suggestions. Its requests are
 * coroutines that remember the number of their opening, and drop their answer when promptOpenings
 * has moved on.
 */
#include "backend/social/social_widgets.h"

#include "backend/coordinator/game_coordinator.h"
#include "backend/coordinator/lounge_access.h"
#include "backend/social/friend_search_navigation.h"
#include "backend/social/page_social.h"
#include "backend/social/party_invitation_notification.h"
#include "backend/social/party_manager.h"
#include "backend/social/player_status.h"
#include "backend/social/social_session.h"
#include "core/data/data.h"
#include "core/logging/debug.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/prompt_window_elements.h"
#include "lounge/menus/start_side_menu.h"
#include "lounge/wealth/wealth_bar.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/ui/back_key.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"
#include "presentation/appearance/appearance.h"

namespace hb {
namespace {

using GameCoordinatorProtocols::PartyProtocol;

constexpr const char* kFriendRow = "UI/Social/playerstatus";
constexpr const char* kPlaceholderRow = "UI/Social/defaultFriendsStatus";
constexpr const char* kToast = "UI/Social/PartyInvitationPrompt";
constexpr const char* kPromptWindow = "UI/Social/SocialModulePromptWindow";
/// The suggestions' rows; the prompt's row element is one of them, shown as the list's pattern.
constexpr const char* kSuggestedRow = "UI/Social/SuggestedPlayer";
constexpr int kSearchNavigationPollMs = 500;
constexpr int kSentPromptStaysMs = 500;
constexpr Color kPlaying{1, 0, 0, 1};
constexpr Color kOnline{0, 1, 0, 1};

// The parts of the prompt window, by their places in its element lists.
constexpr size_t kInvitationPart = 0;
constexpr size_t kSuggestionsPart = 1;
// Indexes into the element list of one part, not of the window, which is why both groups start at
// 0 again.
constexpr size_t kInviteeName = 0;
constexpr size_t kInviteButton = 1;
constexpr size_t kInviteDescription = 2;
constexpr size_t kSuggestionList = 0;
constexpr size_t kNoSuggestions = 2;
constexpr size_t kSuggestionsWaiting = 3;

// Button handlers come here for the widgets when they run, instead of holding a pointer to them.
// GameCoordinator::Instance must exist by then.
SocialWidgets& Widgets() { return GameCoordinator::Instance->social.widgets; }

/// The player's own name is the user record's, which the settings change at once; the coordinator's, from the sign-in
/// and its party lists, may be older.
std::string OwnName(const SocialSession& session) {
    return Data::user.username.empty() ? session.MyUsername() : Data::user.username;
}

// Inactive objects are searched too, so the page is found while its tab is hidden. A CanvasLounge
// root without a page doesn't end the search.
Ref<PageSocial> FindPageSocial() {
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        if (root->name != "CanvasLounge") continue;
        if (Ref<PageSocial> page = root->GetComponentInChildren<PageSocial>(Inactive::Include)) return page;
    }
    return {};
}

Ref<Text> TextOf(const Ref<SceneObject>& object) { return object ? object->GetComponentInChildren<Text>() : nullptr; }

/// Waits until the search results' pager has had its first frame, for as long as there is a social page.
Task<> AddSearchResults(std::vector<FUser> users) {
    // The list is taken by value because this coroutine can outlive its caller. The pager is
    // looked up anew for each user, and the wait ends without adding the rest once neither pager
    // nor page exists.
    for (const FUser& user : users) {
        while (!FriendSearchNavigation::Instance) {
            if (!PageSocial::Instance) co_return;
            co_await Delay(kSearchNavigationPollMs);
        }
        FriendSearchNavigation::Instance->AddUser(user.name, user.refID);
    }
}

}  // namespace

// The order matters: the references are renewed first, then Clear empties what they point to, and
// only then does Rebuild fill it. Without a social page the references become null, and the calls
// that need them do nothing.
void SocialWidgets::Attach() {
    page = FindPageSocial();
    friendsContainer = page ? page->contentFriends : nullptr;
    partyManager = page ? page->contentParty->GetComponentInChildren<PartyManager>(Inactive::Include) : nullptr;

    const Ref<SceneObject> overlay = CanvasManager::canvasOverlay;
    if (!partyInviteNotificationPrompt && overlay) {
        const Ref<SceneObject> toast = Template::Load(kToast).InstantiateInactive(overlay.Get());
        partyInviteNotificationPrompt = toast->GetComponent<PartyInvitationNotification>();
    }
    if (!promptWindow && overlay) {
        promptWindow = Template::Load(kPromptWindow).InstantiateInactive(overlay.Get());
        // Both parts are taken from the window once, when it is made. Code that uses them
        // therefore checks only promptWindow.
        const auto& parts = promptWindow->GetComponent<PromptWindowElements>()->elements;
        partyInvitationPrompt = parts.at(kInvitationPart)->GetComponent<PromptWindowElements>();
        partyInvitationSuggestions = parts.at(kSuggestionsPart)->GetComponent<PromptWindowElements>();
    }
    // A window kept from an earlier lounge may still be open, so it is closed here as well.
    if (promptWindow) promptWindow->SetActive(false);

    // The party button also goes to the social page, from its own content.
    if (StartSideMenu::Instance) {
        StartSideMenu::Instance->buttonPartyJoin->onClick.Add(
            [] { Widgets().PartyManager_OnRequestSuggestedInvites(); });
    }
    txtOnlinePlayersCounter = WealthBar::Instance ? WealthBar::Instance->textFriends : nullptr;

    Clear();
    // A lounge that comes back after a match, or after one that never began, shows what the coordinator said meanwhile.
    if (GameCoordinator::Instance && GameCoordinator::Instance->IsAuthorized()) Rebuild();
}

void SocialWidgets::Clear() {
    // The map is emptied before the container's children are destroyed, so that no entry is left
    // for a destroyed row and the placeholder check below finds the list empty.
    ForgetFriendRows();
    if (friendsContainer) friendsContainer->DestroyChildren();
    // The old placeholder went with the container's children. Unless its reference is dropped,
    // ShowPlaceholderIfAlone takes it for present and makes no new one.
    defaultFriendsElement = nullptr;
    ShowPlaceholderIfAlone();
    if (partyManager) partyManager->Clear();
    if (page) page->ShowSearch(PageSocial::SearchState::Entry);
    if (partyInviteNotificationPrompt) partyInviteNotificationPrompt->Hide();
    // Nobody has said yet who is online.
    if (txtOnlinePlayersCounter) txtOnlinePlayersCounter->text = "-";
}

// Unlike Clear, this leaves the search, the toast and an existing placeholder alone.
// AddFriendToList removes the placeholder when the first row appears; with no friends,
// ShowPlaceholderIfAlone makes sure that there is one.
void SocialWidgets::Rebuild() {
    ForgetFriendRows();
    ShowLocalPlayer();
    for (const FriendListPlayerData& player : session.Friends()) AddFriendToList(player);
    ShowPlaceholderIfAlone();
    for (const PartyPlayerData& member : session.Party()) AddPartyMember(member);
    ShowOnlineCount();
}

void SocialWidgets::ForgetFriendRows() {
    // A row still standing would be shown twice once the models are shown again.
    for (const auto& [refID, row] : social_friends_elementMap) {
        if (row) row->object->Destroy();
    }
    social_friends_elementMap.clear();
}

// Does nothing without a container, with a friend in the map or with a placeholder already
// standing, so it can be called after any change.
void SocialWidgets::ShowPlaceholderIfAlone() {
    if (!friendsContainer || !social_friends_elementMap.empty() || defaultFriendsElement) return;
    defaultFriendsElement = Template::Load(kPlaceholderRow).Instantiate(friendsContainer.Get());
}

void SocialWidgets::ShowLocalPlayer() {
    if (!partyManager) return;
    partyManager->SetLocalPlayer(OwnName(session), session.MyRefID(), session.LocalHasAuthority(),
                                 session.LocalOwnsParty(), Appearance::mySkin.tank_id, Appearance::mySkinPacked);
}

void SocialWidgets::ShowOwnName() {
    if (partyManager && NoMatchRuns()) partyManager->ShowLocalName(OwnName(session));
}

void SocialWidgets::AddPartyMember(const PartyPlayerData& member) {
    if (!partyManager) return;
    // One branch returns a new string, so the whole expression is a temporary, and the const
    // reference keeps it alive until the end of the method.
    const std::string& name = member.RefID == session.MyRefID() ? OwnName(session) : member.UserName;
    partyManager->AddPlayer(name, member.RefID, member.IsOwner, member.HasPrivileges, member.TankID, member.SkinID);
}

void SocialWidgets::RemovePartyMember(int32_t refID) {
    if (partyManager) partyManager->RemovePlayer(refID);
}

// The panel's own idea of the owner comes first, as it is what the player sees; the session's flag
// serves when there is no panel.
bool SocialWidgets::LocalOwnsParty() const {
    return partyManager ? partyManager->localOwner : session.LocalOwnsParty();
}

void SocialWidgets::ShowInvitation(const PartyInvitation& invitation) {
    const Ref<PartyInvitationNotification> toast = partyInviteNotificationPrompt;
    if (!toast) return;
    const int32_t inviter = invitation.fromRefID;
    const auto answerWith = [toast, inviter](Button& button, PartyProtocol response) {
        // The toast is reused for each invitation. Without clearing, a click would also answer the
        // inviters of earlier ones.
        button.onClick.Clear();
        // The inviter's id is copied into the handler, as the invitation itself is gone by the
        // time of the click.
        button.onClick.Add([toast, inviter, response] {
            if (toast) toast->Hide();
            GameCoordinator::Instance->social.AnswerInvitation(response, inviter);
        });
    };
    answerWith(*toast->btnAccept, PartyProtocol::INVITE_ACCEPT);
    answerWith(*toast->btnDecline, PartyProtocol::INVITE_DECLINE);
    answerWith(*toast->btnIgnore, PartyProtocol::INVITE_DECLINE_AND_IGNORE);
    // The toast was created inactive, so it is switched on before Show fills it.
    toast->object->SetActive(true);
    toast->Show(invitation.memberNames, invitation.partyID, invitation.fromRefID);
}

void SocialWidgets::AddFriendToList(const FriendListPlayerData& data) {
    if (!NoMatchRuns() || !friendsContainer) return;
    // For an unknown id the lookup itself adds an empty entry. That empty reference is what leads
    // to a new row below, and the entry already counts in the size tested after it.
    Ref<PlayerStatus>& row = social_friends_elementMap[data.RefID];
    if (!row) {
        Debug::Log(fmt::format("User <b>{}</b> [{}] is now <color=green>ONLINE</color>", data.UserName, data.RefID));
        row = Template::Load(kFriendRow).Instantiate(friendsContainer.Get())->GetComponent<PlayerStatus>();
        // Name and id are copied for the click handler, since data refers to a record that may be
        // gone or moved when the click comes. The handler is added only when the row is made, so
        // refreshing a row doesn't stack a second one.
        const std::string name = data.UserName;
        const int32_t refID = data.RefID;
        row->btnOptions->onClick.Add([name, refID] { Widgets().OnFriendListPlayerClick(name, refID); });
    }
    // A size of 1 means that this friend is the only one listed, so the placeholder gives way.
    if (social_friends_elementMap.size() == 1 && defaultFriendsElement) {
        defaultFriendsElement->Destroy();
        defaultFriendsElement = nullptr;
    }
    row->txtUsername->text = data.UserName;
    row->txtStatus->text = data.InGame ? "Playing" : "Online";
    row->imgStatusIndicator->color = data.InGame ? kPlaying : kOnline;
    row->Servertime = static_cast<int32_t>(data.TimeOnline());
    row->refID = data.RefID;
    // Without a party panel the friend counts as not seated, and the options button shows.
    row->ShowInParty(partyManager && partyManager->Seats(data.RefID));
}

void SocialWidgets::RemoveFriendFromList(int32_t refID) {
    if (!NoMatchRuns()) return;
    if (const auto row = social_friends_elementMap.find(refID); row != social_friends_elementMap.end()) {
        // The entry is erased even when its row no longer exists; otherwise the map would never
        // count as empty and the placeholder would stay away.
        if (row->second) row->second->object->Destroy();
        social_friends_elementMap.erase(row);
    }
    ShowPlaceholderIfAlone();
}

void SocialWidgets::ShowOnlineCount() {
    // Counts the session's friends rather than the rows, so the number doesn't depend on the
    // friends page being there.
    if (txtOnlinePlayersCounter) txtOnlinePlayersCounter->text = std::to_string(session.Friends().size());
}

void SocialWidgets::ShowSearchResults(std::vector<FUser> users) {
    if (!page) return;
    if (users.empty()) {
        page->ShowSearch(PageSocial::SearchState::Entry);
        // The word stays, to be mended rather than typed again.
        page->ShowHint("No player goes by that name", page->inp_Friends_Search->GetText());
        return;
    }
    page->ShowSearch(PageSocial::SearchState::Result);
    // Not awaited: the list moves into the coroutine, which may still be waiting for the pager
    // after this method has returned.
    AddSearchResults(std::move(users));
}

// Callers must have checked promptWindow. Each call is a new opening, counted before anything
// else, so an answer still on its way to an earlier prompt is ignored whichever branch is taken.
void SocialWidgets::ShowPrompt(Prompt prompt) {
    ++promptOpenings;
    const Ref<SceneObject> invitation = partyInvitationPrompt->object;
    const Ref<SceneObject> suggestions = partyInvitationSuggestions->object;
    const Ref<BackKey> back = promptWindow->GetComponent<BackKey>();
    // A player picked from the suggestions is a level below them, and the back key returns to the list.
    if (back && prompt == Prompt::Invitation && promptWindow->IsActiveInHierarchy() && suggestions->IsActive()) {
        // The window stays open and the trail is kept, so that there is a list to go back to.
        // Every other opening clears the trail and sets both parts itself.
        return back->StepInto(suggestions, invitation);
    }
    if (back) back->ClearTrail();
    promptWindow->SetActive(true);
    invitation->SetActive(prompt == Prompt::Invitation);
    suggestions->SetActive(prompt == Prompt::Suggestions);
}

void SocialWidgets::OnFriendListPlayerClick(const std::string& username, int32_t refID) {
    if (!promptWindow) return;
    ShowPrompt(Prompt::Invitation);
    const auto& parts = partyInvitationPrompt->elements;
    TextOf(parts[kInviteeName])->text = username;
    TextOf(parts[kInviteDescription])->text = "Invite this player to play with you!";
    const Ref<Button> invite = parts[kInviteButton]->GetComponent<Button>();
    // SendInvitation leaves the button disabled, and the same button serves every player, so it is
    // enabled again and loses the handler of the previous one.
    invite->interactable = true;
    invite->onClick.Clear();
    // Read after ShowPrompt has counted. If the count was 4, this prompt holds 5; opening another
    // makes it 6, and the answer for 5 then finds 5 != 6 and changes nothing.
    const int opening = promptOpenings;
    invite->onClick.Add([refID, opening] { Widgets().SendInvitation(refID, opening); });
}

Task<> SocialWidgets::SendInvitation(int32_t refID, int opening) {
    const auto& parts = partyInvitationPrompt->elements;
    const Ref<Text> description = TextOf(parts[kInviteDescription]);
    // Disabled before the wait, so a second click can't send the invitation twice. After a failure
    // or a timeout it stays disabled until the prompt is opened again.
    parts[kInviteButton]->GetComponent<Button>()->interactable = false;
    description->text = "Please wait...";

    const InvitationOutcome outcome = co_await session.Invite(refID);
    // The window may have been opened again meanwhile, for someone else.
    if (opening != promptOpenings || !description) co_return;
    switch (outcome.kind) {
        case InvitationOutcome::Kind::TimedOut: description->text = "Request timed out! Please try again later!"; break;
        case InvitationOutcome::Kind::Failed:
            description->text = "Party invitation failed! <color=red>[" + outcome.reason + "]</color>";
            break;
        case InvitationOutcome::Kind::Sent:
            description->text = "A party invitation has been sent!";
            // The success text stays readable for a moment. The player may open another prompt
            // during the delay, so the opening is compared once more before the window is closed.
            co_await Delay(kSentPromptStaysMs);
            if (opening == promptOpenings && promptWindow) promptWindow->SetActive(false);
            break;
    }
}

void SocialWidgets::PartyManager_OnRequestSuggestedInvites() {
    if (!promptWindow) return;
    ShowPrompt(Prompt::Suggestions);
    const auto& parts = partyInvitationSuggestions->elements;
    // The "none" and "waiting" elements are children of the same list as the suggested players, so
    // they are spared while the rows of the last opening are destroyed.
    for (const Ref<SceneObject>& child : parts[kSuggestionList]->Children()) {
        if (child != parts[kNoSuggestions] && child != parts[kSuggestionsWaiting]) child->Destroy();
    }
    parts[kNoSuggestions]->SetActive(false);
    parts[kSuggestionsWaiting]->SetActive(true);
    // Started without waiting; the waiting element stays visible until the answer is in.
    ListSuggestions(promptOpenings);
}

Task<> SocialWidgets::ListSuggestions(int opening) {
    // No answer and an answer without players both give an empty list, so both end with the "none"
    // element showing.
    const std::vector<FUser> users = co_await session.RequestSuggestions();
    // Checked before any row is made: a newer opening has cleared the list for itself, and late
    // rows would mix with its own.
    if (opening != promptOpenings || !promptWindow) co_return;
    const auto& parts = partyInvitationSuggestions->elements;
    for (const FUser& user : users) {
        const Ref<SceneObject> row = Template::Load(kSuggestedRow).Instantiate(parts[kSuggestionList].Get());
        TextOf(row)->text = user.name;
        // The user is captured by value, since the list ends with this coroutine while the row
        // stays. A click leads to the invitation part, from which the back key returns here.
        row->GetComponent<Button>()->onClick.Add([user] { Widgets().OnFriendListPlayerClick(user.name, user.refID); });
    }
    parts[kNoSuggestions]->SetActive(users.empty());
    parts[kSuggestionsWaiting]->SetActive(false);
}

}  // namespace hb
