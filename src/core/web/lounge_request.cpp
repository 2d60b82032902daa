#include "core/web/lounge_request.h"

#include "core/logging/debug.h"
#include "core/shell/canvas_manager.h"
#include "platform/io/log.h"

namespace hb {

Task<std::optional<std::string>> PostLounge(LoungeRequest request) {
    const WebReply reply = co_await Post(WebRequest::ToGameApi(request.path, request.form, request.schedule));
    if (reply.IsComplete()) co_return reply.text;
    if (reply.IsTransportError()) {
        CanvasManager::Error(reply.error + request.errorSuffix);
    } else if (request.giveUpLocally) {
        Log::Error(request.giveUpText);
    } else {
        Debug::LogError(request.giveUpText);
    }
    co_return std::nullopt;
}

}  // namespace hb
