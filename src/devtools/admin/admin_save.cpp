/*
 * Posts a save and sorts what comes back: a transport error, an unreadable reply, an incomplete
 * one, or a refusal in the reply's "msg". Each of these is logged, shown in a box and ends with no
 * value. The reply text is handed back when none of them applies.
 */
#include "devtools/admin/admin_save.h"

#include <memory>

#include "core/shell/page_message_box.h"
#include "platform/io/json.h"
#include "platform/io/log.h"

namespace hb::admin {
namespace {

/// The "msg" of a reply that is a JSON object; empty for any other text.
std::string MessageIn(const std::string& text) {
    try {
        const Json reply = Json::Parse(text);
        const Json* msg = reply.IsObject() ? reply.Find("msg") : nullptr;
        return msg && msg->IsString() ? msg->AsString() : "";
    } catch (const std::exception&) {
        return "";
    }
}

}  // namespace

void TellSaveFailed(const std::string& why) {
    if (!PageMessageBox::Instance) return;
    PageMessageBox::Instance->Show({.title = "Not Saved", .message = why, .buttonActive = {0}});
}

Task<std::optional<std::string>> PostSave(WebRequest request, std::string caller) {
    // An editor that sends again after a transport error is told of the last one, should it give up.
    auto lastError = std::make_shared<std::string>();
    // An empty handler stays empty. A set one is wrapped, and the string is shared because the
    // lambda moves into Post with the request while this coroutine still reads the string
    // afterwards.
    if (request.resendAfterError) {
        request.resendAfterError = [report = std::move(request.resendAfterError), lastError](const std::string& error) {
            *lastError = error;
            report(error);
        };
    }
    const WebReply reply = co_await Post(std::move(request));
    if (reply.IsTransportError()) {
        Log::Error(reply.error + " " + caller + " ");
        const std::string reason = MessageIn(reply.text);
        TellSaveFailed(reason.empty() ? reply.error : reason);
        co_return std::nullopt;
    }
    if (reply.IsUnreadable()) {
        Log::Error(caller + " - unreadable reply: " + reply.error);
        TellSaveFailed("The server's reply could not be read.");
        co_return std::nullopt;
    }
    if (!reply.IsComplete()) {
        Log::Error("Error: " + caller + " - too many attempts");
        TellSaveFailed(lastError->empty() ? "The server's replies kept breaking off." : *lastError);
        co_return std::nullopt;
    }
    // A reply that arrived whole is still a refusal when "msg" holds text: {"msg":"Name taken"}
    // stops here, {"msg":""} goes through.
    if (const std::string refusal = MessageIn(reply.text); !refusal.empty()) {
        Log::Info(refusal);
        TellSaveFailed(refusal);
        co_return std::nullopt;
    }
    co_return reply.text;
}

}  // namespace hb::admin
