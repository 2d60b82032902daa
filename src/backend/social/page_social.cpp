/*
 * Switches the social page's tabs and runs its user search. ShowSearch turns on one of the entry,
 * waiting and result objects and turns off the others. Search moves from entry to waiting and
 * hands the word to the coordinator. ShowHint goes back to entry and borrows the search field for
 * its note, with the button's `interactable` flag as the lock that Search checks first.
 */
#include "backend/social/page_social.h"

#include <utility>

#include "backend/coordinator/game_coordinator.h"
#include "core/signals/invoking_action.h"
#include "platform/scene/bindings.h"
#include "platform/text/utf8.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"

namespace hb {
namespace {

constexpr size_t kShortestSearchWord = 2;
constexpr int32_t kHintShownMs = 2000;
constexpr Color kHintColor{1, 0.35F, 0.35F, 1};

}  // namespace

void PageSocialTabs::Describe(Bindings& bind) {
    HB_FIELDS(bind, pagesTransform, tabButtons, tabPages, tabColorSelected, tabColorUnselected);
    HB_ACTIONS(bind, SelectPage);
}

// An index outside the list hides all pages and leaves no tab selected. `tabButtons` needs at
// least as many entries as `tabPages`, since one counter indexes both.
void PageSocialTabs::SelectPage(int index) {
    for (int tab = 0; tab < static_cast<int>(tabPages.size()); ++tab) {
        const Ref<Image>& button = tabButtons[tab];
        const bool selected = tab == index;
        button->color = selected ? tabColorSelected : tabColorUnselected;
        tabPages[tab]->SetActive(selected);
        if (!selected) continue;
        // Later siblings are drawn on top. Where both share a parent, moving the button second
        // puts the chosen tab above the pages, and the other tabs stay behind them.
        pagesTransform->SetAsLastSibling();
        button->object->SetAsLastSibling();
    }
}

void PageSocial::Describe(Bindings& bind) {
    HB_FIELDS(bind, tabs, pages, pageSocialTabs, contentFriends, contentGuilds, contentParty, friends_searchInput,
              friends_searchWaiting, friends_searchResult, inp_Friends_Search, btn_Friends_Search);
    HB_ACTIONS(bind, SelectTab, ReturnToSearch, InviteSuggested);
}

void PageSocial::OnCreate() {
    Instance = this;
    btn_Friends_Search->onClick.Add(this, &PageSocial::Search);
    inp_Friends_Search->onSubmit.Add(this, [this](const std::string&) { Search(); });
    SelectTab(0);
    ShowSearch(SearchState::Entry);
}

void PageSocial::InviteSuggested() {
    if (GameCoordinator::Instance) GameCoordinator::Instance->social.widgets.PartyManager_OnRequestSuggestedInvites();
}

void PageSocial::ShowSearch(SearchState state) {
    friends_searchInput->SetActive(state == SearchState::Entry);
    friends_searchWaiting->SetActive(state == SearchState::Waiting);
    friends_searchResult->SetActive(state == SearchState::Result);
}

void PageSocial::Search() {
    // Submitting from the field does not pass through the button, so the lock is tested here too;
    // otherwise the hint itself could be searched for.
    if (!btn_Friends_Search->interactable) return;
    const std::string word = inp_Friends_Search->GetText();
    // Characters count, not bytes: a lone "é" takes two bytes in UTF-8 but is still too short.
    if (CharacterCount(word) < kShortestSearchWord) {
        ShowHint("Please provide a valid search word");
        return;
    }
    ShowSearch(SearchState::Waiting);
    if (GameCoordinator::Instance) GameCoordinator::Instance->SearchUser(word);
}

void PageSocial::ShowHint(const std::string& hint, std::string word) {
    ShowSearch(SearchState::Entry);
    btn_Friends_Search->interactable = false;
    // The field shows the players' words without markup, so the hint is red by its colour.
    const Color typedColor = inp_Friends_Search->label->color;
    inp_Friends_Search->label->color = kHintColor;
    inp_Friends_Search->SetText(hint);
    InvokingAction::Execute(
        this,
        [this, typedColor, word = std::move(word)] {
            btn_Friends_Search->interactable = true;
            inp_Friends_Search->label->color = typedColor;
            inp_Friends_Search->SetText(word);
        },
        kHintShownMs);
}

}  // namespace hb
