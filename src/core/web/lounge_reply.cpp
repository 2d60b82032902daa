#include "core/web/lounge_reply.h"

#include "core/data/data.h"
#include "core/logging/debug.h"
#include "core/shell/message_manager.h"

namespace hb {
namespace {

/// Long enough to read a sentence or two.
constexpr float kRefusalSeconds = 4;

}  // namespace

void LogBadReply(std::string_view operation, std::string_view problem) {
    Debug::LogWarning(std::string(operation) + ": " + std::string(problem));
}

std::string ReplyMessage(const Json& reply) {
    const Json* msg = reply.IsObject() ? reply.FindIgnoreCase("msg") : nullptr;
    return msg != nullptr && msg->IsString() ? msg->AsString() : std::string();
}

bool MergeUserReply(const Json& reply, std::string_view operation) {
    DataUser merged = Data::user;
    if (!MergeReply(reply, merged, operation)) return false;
    Data::SetUser(std::move(merged));
    return true;
}

std::optional<Json> ParseLoungeReply(const std::string& text, std::string_view operation) {
    std::optional<Json> reply;
    try {
        reply = Json::Parse(text);
    } catch (const JsonError& error) {
        LogBadReply(operation, std::string("the reply is no JSON: ") + error.what());
        return std::nullopt;
    }
    if (!reply->IsObject() || reply->AsObject().empty()) {
        LogBadReply(operation, "the reply is empty");
        return std::nullopt;
    }
    return reply;
}

std::optional<Json> ReadLoungeReply(const std::string& text, std::string_view operation, ReplyMessageLog logMessage,
                                    bool askedByPlayer) {
    std::optional<Json> reply = ParseLoungeReply(text, operation);
    if (!reply) return std::nullopt;
    if (const std::string msg = ReplyMessage(*reply); !msg.empty()) {
        (logMessage != nullptr ? logMessage : &Debug::LogWarning)(msg);
        // The server says why it refused, and the player who asked is told, not only the log.
        if (askedByPlayer) MessageManager::Answer(msg, kRefusalSeconds, operation);
        return std::nullopt;
    }
    // Taken this time: a refusal of an earlier try is stale.
    MessageManager::Settle(operation);
    return reply;
}

}  // namespace hb
