/*
 * Measures the time between keep-alives and replies, and reports a link that is late or slow.
 * OnKeepAliveDue notes the times and OnReply reads them, so the two have to be called on the same
 * monitor.
 */
#include "net/daemon/link_monitor.h"

#include "core/signals/invoking_action.h"
#include "core/tools/util.h"
#include "game/match/game_manager.h"
#include "net/link/adaptive_tick_util.h"
#include "net/link/net_connection.h"
#include "platform/ui/text.h"
#include "presentation/pages/canvas_game.h"

namespace hb {
namespace {

constexpr int32_t kLateReplyMs = 2500;
constexpr int32_t kLatePaneMs = 3000;
constexpr int32_t kPoorPingMs = 750;
constexpr int32_t kPoorPaneMs = 1500;

}  // namespace

void LinkMonitor::OnKeepAliveDue() {
    keepAliveTime = Util::GetTime();
    // Later keep-alives leave the oldest unanswered time alone. With one due every 2000 ms and no
    // reply, the third finds a wait of 4000 and reports the lag.
    if (!unansweredSince) unansweredSince = keepAliveTime;
    if (Util::TimeDiff(*unansweredSince) > kLateReplyMs) Lag("Net LAG", kLatePaneMs);
}

void LinkMonitor::OnReply(uint16_t tickIndex, NetConnection* link) {
    const int32_t ping = Util::TimeDiff(keepAliveTime);
    if (GameManager::Instance) GameManager::experience.pingCounters.push_back(static_cast<uint16_t>(ping));
    unansweredSince.reset();
    if (link == nullptr) return;

    const auto sample = static_cast<float>(ping);
    // A negative average means that there is no sample yet. After that each sample weighs half:
    // 100, then 200, gives 150.
    link->AvgPing = link->AvgPing < 0 ? sample : (link->AvgPing + sample) / 2;
    const int32_t offset = link->settings.clientAdaptiveTickOffset ? AdaptiveTickUtil::TickOffset(link->AvgPing)
                                                                   : link->settings.clientTickOffset;
    // The cast wraps within 16 bits: tick 3 with an offset of 5 becomes 65534.
    link->TargetTickIndex = static_cast<uint16_t>(tickIndex - offset);
    link->targetTickSetThisFrame = true;
    if (ping > kPoorPingMs) Lag("Poor!", kPoorPaneMs);
}

void LinkMonitor::Lag(const std::string& description, int32_t timeout) {
    // The order matters: while the page takes no texts, the exchange is not reached and the first
    // report is not used up.
    if (!CanvasGame::TakesTransientTexts() || std::exchange(firstLag, false)) return;
    const Ref<SceneObject> pane = CanvasGame::Instance->reconnectPane;
    pane->SetActive(true);
    CanvasGame::Instance->lagDescription->text = description;
    InvokingAction::Execute(pane, [pane] { pane->SetActive(false); }, timeout);
}

}  // namespace hb
