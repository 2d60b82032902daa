/*
 * Fills in an invitation notice and times it. Show stores the party and the sender, writes the
 * text and starts the countdown, which OnUpdate carries on until the object is hidden. The bar
 * drains by frame time while the tick clock decides when to hide, so the bar is for display only.
 */
#include "backend/social/party_invitation_notification.h"

#include <fmt/format.h>

#include "platform/async/clock.h"
#include "platform/scene/bindings.h"
#include "platform/scene/frame_loop.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace hb {

void PartyInvitationNotification::Describe(Bindings& bind) {
    HB_FIELDS(bind, btnAccept, btnDecline, btnIgnore, imgLifetime, txtDescription, timeout);
    HB_ACTIONS(bind, Hide);
}

std::string PartyInvitationNotification::Description(const std::vector<std::string>& users) {
    switch (users.size()) {
        // The coordinator always names someone, but a party with no names is still a party.
        case 0: return "A party wants to play with you!";
        case 1: return users[0] + " wants to play with you!";
        case 2: return users[0] + " & " + users[1] + " want to play with you!";
        // Ann, Bo and Cy give "Ann & 2 others want to play with you!".
        default: return fmt::format("{} & {} others want to play with you!", users[0], users.size() - 1);
    }
}

void PartyInvitationNotification::Show(const std::vector<std::string>& users, int32_t party, int32_t fromRef) {
    partyID = party;
    fromRefID = fromRef;
    txtDescription->text = Description(users);
    imgLifetime->fillAmount = 1;
    startTime = Clock::TickCount();
    beginCountdown = true;
}

void PartyInvitationNotification::OnUpdate() {
    if (!beginCountdown) return;
    // With a timeout of 10, a frame of 0.02 seconds takes 0.002 off the bar.
    imgLifetime->fillAmount = std::max(0.0F, imgLifetime->fillAmount - Time::Delta() / timeout);
    // `timeout` is in seconds and the ticks in milliseconds, so 10 becomes 10000.
    if (Clock::TicksBetween(startTime, Clock::TickCount()) > static_cast<int32_t>(timeout * 1000)) {
        beginCountdown = false;
        Hide();
    }
}

}  // namespace hb
