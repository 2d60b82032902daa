#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/io/json.h"
#include "platform/io/records.h"

namespace hb {

/// Where a server message goes: by default a warning of the logging facade.
using ReplyMessageLog = void (*)(std::string_view message);

/// The JSON object of a lounge reply, or nothing after logging a warning that names the operation. An empty body, a
/// body that is not a JSON object and one with a server message all count as a refusal, which changes nothing. A
/// server message is shown to the player as well, unless the request was a check of the game's own that the player
/// did not ask for (`askedByPlayer` false).
std::optional<Json> ReadLoungeReply(const std::string& text, std::string_view operation,
                                    ReplyMessageLog logMessage = nullptr, bool askedByPlayer = true);
/// The same, but a server message is left in the object for the caller to judge.
std::optional<Json> ParseLoungeReply(const std::string& text, std::string_view operation);

void LogBadReply(std::string_view operation, std::string_view problem);

/// Reads a reply, or logs a warning and returns nothing when a value does not fit.
template <class T>
std::optional<T> ReadReply(const Json& reply, std::string_view operation) {
    try {
        return ReadJson<T>(reply);
    } catch (const JsonError& error) {
        LogBadReply(operation, error.what());
        return std::nullopt;
    }
}

/// Overwrites the fields of `target` that the reply has; changes nothing when any of them does not fit.
template <Record T>
bool MergeReply(const Json& reply, T& target, std::string_view operation) {
    try {
        MergeJson(reply, target);
        return true;
    } catch (const JsonError& error) {
        LogBadReply(operation, error.what());
        return false;
    }
}

/// Merges a reply into the signed-in user record as `MergeReply` does, and stores it with `Data::SetUser`, so that
/// those who follow the record hear of what changed.
bool MergeUserReply(const Json& reply, std::string_view operation);

/// The text of the key "msg", empty when there is none.
std::string ReplyMessage(const Json& reply);

}  // namespace hb
