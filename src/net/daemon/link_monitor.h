#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace hb {

class NetConnection;

/// Times the keep-alives of one match: it turns the replies into pings and target ticks, and shows the lag pane when
/// they are late or slow.
class LinkMonitor {
public:
    /// To be called each time a keep-alive is due, whether or not it can be sent.
    void OnKeepAliveDue();
    /// `tickIndex` is the frame index of the reply. The link may be gone.
    void OnReply(uint16_t tickIndex, NetConnection* link);

private:
    void Lag(const std::string& description, int32_t timeout);

    /// Tick counts: of the latest keep-alive, and of the oldest one since the last reply.
    int32_t keepAliveTime = 0;
    std::optional<int32_t> unansweredSince;
    /// The first report of a match is put down to loading, and not shown.
    bool firstLag = true;
};

}  // namespace hb
