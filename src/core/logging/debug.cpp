#include "core/logging/debug.h"

#include <fmt/format.h>

#include <csignal>

#include "core/web/web_request.h"
#include "game/match/game_manager.h"
#include "platform/async/clock.h"
#include "platform/io/log.h"
#include "platform/services/device.h"

namespace hb::QuillmoorDebug {
namespace {

/// Short, because a post that hangs holds back every reply queued behind it.
constexpr int kPostTimeoutMs = 5000;

const char* TypeName(LogLevel level) {
    return level == LogLevel::Error ? "Error" : level == LogLevel::Warning ? "Warning" : "Log";
}

Task<> PostToEndpoint(HttpForm form) {
    WebRequest request = WebRequest::To(Debug::auditorUrl + "/debug", std::move(form));
    request.timeoutMs = kPostTimeoutMs;
    const WebReply reply = co_await Post(std::move(request));
    if (reply.IsTransportError()) {
        Log::Info(reply.error + " - DebugNet.Send()");
    } else if (reply.outcome == WebReply::Outcome::TooManyAttempts) {
        Log::Error("Error: DebugNet.Send() - too many attempts");
    }
}

}  // namespace

void Debug::Log(std::string_view message) {
    if (debugLogToNet) {
        Send(message, LogLevel::Info);
    } else {
        hb::Log::Info(message);
    }
}

void Debug::LogWarning(std::string_view message) {
    if (debugWarningToNet) {
        Send(message, LogLevel::Warning);
    } else {
        hb::Log::Info(message);
    }
}

void Debug::LogError(std::string_view message) { Send(message, LogLevel::Error); }

void Debug::Break() { std::raise(SIGTRAP); }

void Debug::Send(std::string_view message, LogLevel level) {
    if (auditorUrl.empty()) {
        hb::Log::Write(level, message);
        return;
    }
    OnSend.Raise(level, message);
    PostToEndpoint(HttpForm()
                       .Add("type", TypeName(level))
                       .Add("version", Device::ApplicationVersion())
                       .Add("battle_id", GameManager::battle_id)
                       .Add("remoteDate", GetDatetimeMilisecondsJS())
                       .Add("message", message)
                       .Add("platform", "Android"));
}

std::string Debug::GetDatetimeMilisecondsJS() {
    return fmt::format("{:.15g}", (Clock::UnixSeconds() + Clock::UtcOffsetSeconds()) * 1000);
}

}  // namespace hb::QuillmoorDebug
