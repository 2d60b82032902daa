/*
 * Keeps one label running: it adds the time since the row's first frame to the seconds the friend
 * had already been online, writes the sum as hours and minutes, and books its own next run. The
 * first run is booked at start or on enabling, and disabling the row breaks the chain.
 */
#include "backend/social/player_status.h"

#include <fmt/format.h>

#include "platform/async/clock.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace hb {
namespace {

constexpr float kFirstUpdateSeconds = 1;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kMinutesPerHour = 60;

}  // namespace

void PlayerStatus::Describe(Bindings& bind) {
    HB_FIELDS(bind, imgStatusIndicator, txtUsername, txtStatus, txtTimeOnline, btnOptions, inParty,
              waitForSecondsRealtime);
}

std::string PlayerStatus::TimeOnlineText(int64_t seconds) {
    const int64_t minutes = seconds / kSecondsPerMinute;
    const int64_t hours = minutes / kMinutesPerHour;
    // The minutes left after the full hours: 3700 seconds give 61 minutes and 1 hour, so 61 - 60
    // leaves 1, shown as "1h1m".
    return fmt::format("{}h{}m", hours, minutes - kMinutesPerHour * hours);
}

void PlayerStatus::ShowInParty(bool member) {
    btnOptions->object->SetActive(!member);
    if (inParty) inParty->SetActive(member);
}

void PlayerStatus::OnStart() {
    init = true;
    time = Clock::TickCount();
    ScheduleUpdate(kFirstUpdateSeconds);
}

void PlayerStatus::OnEnable() {
    // Before OnStart there is no start tick to count from, so the first enabling books nothing and
    // leaves that to OnStart.
    if (init) ScheduleUpdate(kFirstUpdateSeconds);
}

void PlayerStatus::ScheduleUpdate(float seconds) {
    // Cancelling first keeps at most one refresh pending, however often the row is enabled.
    CancelInvoke("UpdateTimeOnline");
    Invoke("UpdateTimeOnline", seconds, [this] { UpdateTimeOnline(); });
}

void PlayerStatus::UpdateTimeOnline() {
    const int64_t online = int64_t{Servertime} + Clock::TicksBetween(time, Clock::TickCount()) / 1000;
    txtTimeOnline->text = TimeOnlineText(online);
    ScheduleUpdate(waitForSecondsRealtime);
}

}  // namespace hb
