#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace hb {

class Button;
class Image;
class Text;

/// The toast of an incoming party invitation. It goes by itself when its countdown bar has run out.
class PartyInvitationNotification : public Component {
public:
    /// The coordinator client wires these for each invitation.
    Ref<Button> btnAccept;
    Ref<Button> btnDecline;
    Ref<Button> btnIgnore;
    /// Runs from full to empty.
    Ref<Image> imgLifetime;
    Ref<Text> txtDescription;
    int32_t partyID = 0;
    int32_t fromRefID = 0;
    /// Seconds that it stays.
    float timeout = 10;

    /// "Ann & Bo want to play with you!"
    static std::string Description(const std::vector<std::string>& users);
    void Show(const std::vector<std::string>& users, int32_t party, int32_t fromRef);
    void Hide() { object->SetActive(false); }

    void Describe(Bindings& bind) override;
    void OnUpdate() override;
    void OnDisable() override { beginCountdown = false; }

private:
    int32_t startTime = 0;
    bool beginCountdown = false;
};

}  // namespace hb
