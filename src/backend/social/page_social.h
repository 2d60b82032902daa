#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace hb {

class Button;
class Image;
class InputField;
class Rect;

/// The tab switcher of the social page. The chosen tab and its page are drawn over the others.
class PageSocialTabs : public Component {
public:
    Ref<SceneObject> pagesTransform;
    std::vector<Ref<Image>> tabButtons;
    std::vector<Ref<SceneObject>> tabPages;
    Color tabColorSelected;
    Color tabColorUnselected;

    void SelectPage(int index);

    void Describe(Bindings& bind) override;
};

/// The social page: friends with the user search, a second page, and the party.
class PageSocial : public Component {
public:
    enum class SearchState { Entry, Waiting, Result };

    static inline Ref<PageSocial> Instance;

    Ref<Rect> tabs;
    Ref<Rect> pages;
    Ref<PageSocialTabs> pageSocialTabs;
    /// The friend rows; the coordinator client fills it.
    Ref<SceneObject> contentFriends;
    Ref<SceneObject> contentGuilds;
    /// Holds the party manager.
    Ref<SceneObject> contentParty;
    Ref<SceneObject> friends_searchInput;
    Ref<SceneObject> friends_searchWaiting;
    Ref<SceneObject> friends_searchResult;
    Ref<InputField> inp_Friends_Search;
    Ref<Button> btn_Friends_Search;

    void SelectTab(int index) { pageSocialTabs->SelectPage(index); }
    void ShowSearch(SearchState state);
    /// Back to the entry state, as the return button does.
    void ReturnToSearch() { ShowSearch(SearchState::Entry); }
    /// Opens the list of players whom the coordinator suggests for the party.
    static void InviteSuggested();
    /// Shows a short red note in the search field, and takes no search until it has gone; then the field holds `word`.
    void ShowHint(const std::string& hint, std::string word = {});

    void Describe(Bindings& bind) override;
    void OnCreate() override;

private:
    void Search();
};

}  // namespace hb
