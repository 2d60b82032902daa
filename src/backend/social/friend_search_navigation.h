#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/social/social_records.h"
#include "platform/scene/component.h"

namespace hb {

class Button;
class Text;

/// Pages through the answers to a user search, one at a time, in the order they came.
class FriendSearchNavigation : public Component {
public:
    /// Set at its first frame.
    static inline Ref<FriendSearchNavigation> Instance;

    /// "Showing #1 out of 3 results"
    Ref<Text> txtResult;
    Ref<Text> txtNamePlate;
    Ref<Button> btnNavigateBack;
    Ref<Button> btnNavigateForward;
    /// Its action is set in content.
    Ref<Button> btnReturnToSearch;
    /// Shown with every result. Friend requests are not sent yet: it only keeps `SelectedRefID`.
    Ref<Button> btnSendFriendRequest;

    std::vector<FUser> searchedUsers;
    /// The position of the shown result.
    std::optional<size_t> current;
    int32_t SelectedRefID = 0;

    void AddUser(const std::string& n_name, int32_t n_refID);
    void SetCurrent(size_t index);
    void NavigateBack();
    void NavigateForward();
    /// Goes back to the search entry, as the return button does.
    void NoResults();

    void Describe(Bindings& bind) override;
    void OnStart() override;
    void OnDisable() override;

private:
    void ShowPosition();
};

}  // namespace hb
