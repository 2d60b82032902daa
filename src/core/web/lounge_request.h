#pragma once

#include <optional>
#include <string>

#include "core/web/web_request.h"

namespace hb {

/// A request that a lounge page makes to the game's web API, with the texts of its two ways to fail.
///
///     const auto text = co_await PostLounge({.path = "/wealthbar",
///                                            .errorSuffix = " WealthBar.Reload()",
///                                            .giveUpText = "WealthBar.Reload - too many attempts"});
///     if (!text || !IsAlive()) co_return;
struct LoungeRequest {
    std::string path;
    HttpForm form = {};
    /// Appended to a transport error on its way to the error sink.
    std::string errorSuffix = {};
    /// Logged as an error after the last incomplete reply.
    std::string giveUpText;
    /// Sends that line to the local log instead of the logging facade.
    bool giveUpLocally = false;
    ResendSchedule schedule = {};
};

/// The body of the complete reply, or nothing after a failure, which has been reported by then.
Task<std::optional<std::string>> PostLounge(LoungeRequest request);

/// The same, for a caller that treats a transport error and a reply that never came whole apart.
Task<WebReply> PostLoungeReply(LoungeRequest request);

}  // namespace hb
