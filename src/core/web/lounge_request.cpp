#include "core/web/lounge_request.h"

#include <utility>

#include "core/logging/debug.h"
#include "core/shell/canvas_manager.h"
#include "platform/io/log.h"

namespace hb {

Task<std::optional<std::string>> PostLounge(LoungeRequest request) {
    WebReply reply = co_await PostLoungeReply(std::move(request));
    if (reply.IsComplete()) co_return std::move(reply.text);
    co_return std::nullopt;
}

Task<WebReply> PostLoungeReply(LoungeRequest request) {
    WebReply reply = co_await Post(WebRequest::ToGameApi(request.path, request.form, request.schedule));
    // An unreadable reply has been logged on its way.
    if (reply.IsComplete() || reply.IsUnreadable()) co_return reply;
    if (reply.IsTransportError()) {
        CanvasManager::Error(reply.error + request.errorSuffix);
    } else if (request.giveUpLocally) {
        Log::Error(request.giveUpText);
    } else {
        Debug::LogError(request.giveUpText);
    }
    co_return reply;
}

}  // namespace hb
