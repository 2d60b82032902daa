/*
 * Shows either an offline note or an update prompt on one page, and starts repeated sign-in
 * attempts when enabled. Both ways of showing share `lastMessage`: for a note it is the text, for
 * an update it is the version that `UpdateUrl` puts in the link.
 */
#include "core/shell/page_system_status.h"

#include <fmt/format.h>

#include "core/login/login.h"
#include "core/settings.h"
#include "platform/async/clock.h"
#include "platform/scene/bindings.h"
#include "platform/services/device.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

constexpr float kFirstRetrySeconds = 3;
constexpr float kRetrySeconds = 15;
constexpr int kUpdateButtonDelayMs = 369;

}  // namespace

void PageSystemStatus::Describe(Bindings& bind) {
    HB_FIELDS(bind, text, buttonUpdate);
    HB_ACTIONS(bind, UpdateUrl);
}

// Attempts come 3, 18, 33 s after enabling, and so on.
void PageSystemStatus::OnEnable() { InvokeRepeating("ReLogin", kFirstRetrySeconds, kRetrySeconds, Login::ReLogin); }

void PageSystemStatus::ShowNote(const std::string& message) {
    if (!message.empty()) lastMessage = message;
    text->text = lastMessage;
    object->SetActive(true);
}

void PageSystemStatus::ShowUpdateClient(const std::string& message) {
    if (!message.empty()) lastMessage = message;
    text->text =
        "Please Update\n\nHullbreak"
        "\n\nWe have experienced a delay with Google Play updating our application\nplease check back regularly";
    CancelInvokes();
    object->SetActive(true);
    OfferUpdate();
}

Task<> PageSystemStatus::OfferUpdate() {
    co_await Delay(kUpdateButtonDelayMs);
    // The page may be destroyed during the wait, hence the check before its button is touched.
    if (IsAlive()) buttonUpdate->SetActive(true);
}

void PageSystemStatus::UpdateUrl() {
    // The parameters are appended with `&`, so `storeUrl` must already hold a query string.
    Device::OpenUrl(fmt::format("{}&clientEpoch={}&versionCode={}", settings::storeUrl.value,
                                static_cast<int64_t>(Clock::UnixSeconds()), lastMessage));
}

}  // namespace hb
