/*
 * Collects search answers in arrival order and shows one at a time, with buttons to step through
 * them. The first AddUser selects its result through SetCurrent; later ones only refresh the
 * counter and the buttons. ShowPosition reads `current` without a check, so it may run only once a
 * result is selected. Disabling the object forgets everything.
 */
#include "backend/social/friend_search_navigation.h"

#include <fmt/format.h>

#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace hb {

void FriendSearchNavigation::Describe(Bindings& bind) {
    HB_FIELDS(bind, txtResult, txtNamePlate, btnNavigateBack, btnNavigateForward, btnReturnToSearch,
              btnSendFriendRequest);
    HB_ACTIONS(bind, NavigateBack, NavigateForward, NoResults);
}

void FriendSearchNavigation::OnStart() {
    Instance = this;
    btnNavigateBack->onClick.Add(this, &FriendSearchNavigation::NavigateBack);
    btnNavigateForward->onClick.Add(this, &FriendSearchNavigation::NavigateForward);
}

void FriendSearchNavigation::OnDisable() {
    // List and position are dropped together: an empty `current` is what makes the next AddUser
    // select its result.
    searchedUsers.clear();
    current.reset();
    SelectedRefID = 0;
    for (const Ref<Button>& button : {btnNavigateForward, btnNavigateBack, btnSendFriendRequest}) {
        button->object->SetActive(false);
    }
}

void FriendSearchNavigation::AddUser(const std::string& n_name, int32_t n_refID) {
    btnSendFriendRequest->object->SetActive(true);
    searchedUsers.push_back({n_name, n_refID});
    if (current) {
        // The shown result may have been the last one until now.
        ShowPosition();
    } else {
        SetCurrent(searchedUsers.size() - 1);
    }
}

void FriendSearchNavigation::SetCurrent(size_t index) {
    // NavigateForward relies on this bound: on the last of 3 results it asks for index 3, and
    // nothing changes.
    if (index >= searchedUsers.size()) return;
    current = index;
    const FUser& user = searchedUsers[index];
    SelectedRefID = user.refID;
    txtNamePlate->text = user.name;
    btnSendFriendRequest->object->SetActive(true);
    ShowPosition();
}

void FriendSearchNavigation::ShowPosition() {
    const size_t shown = *current;
    btnNavigateBack->object->SetActive(shown > 0);
    btnNavigateForward->object->SetActive(shown + 1 < searchedUsers.size());
    txtResult->text = fmt::format("Showing #{} out of {} results", shown + 1, searchedUsers.size());
}

void FriendSearchNavigation::NavigateBack() {
    // At position 0 the unsigned subtraction would wrap to a huge index.
    if (current && *current > 0) SetCurrent(*current - 1);
}

void FriendSearchNavigation::NavigateForward() {
    if (current) SetCurrent(*current + 1);
}

void FriendSearchNavigation::NoResults() { btnReturnToSearch->onClick.Raise(); }

}  // namespace hb
