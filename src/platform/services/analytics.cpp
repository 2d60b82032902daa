/*
 * Writes analytics events to the log as lines of text and tracks whether a session runs. The two
 * flags are shared by the whole process. Manual handling is looked at in Initialize alone, so it
 * has to be set before that call. Events are logged with or without a session.
 */
#include "platform/services/analytics.h"

#include <fmt/format.h>

#include "platform/io/log.h"

namespace hb {
namespace {

bool manualSessions = false;
bool sessionRunning = false;

void Report(std::string_view text) { Log::Info("[Analytics] {}", text); }

}  // namespace

void Analytics::SetManualSessionHandling(bool manual) { manualSessions = manual; }

void Analytics::Initialize() {
    if (!manualSessions) StartSession();
}

void Analytics::StartSession() {
    EndSession();
    sessionRunning = true;
    Report("session started");
}

void Analytics::EndSession() {
    // Without a session nothing is logged, which lets StartSession call this every time.
    if (!sessionRunning) return;
    sessionRunning = false;
    Report("session ended");
}

bool Analytics::HasSession() { return sessionRunning; }

void Analytics::DesignEvent(std::string_view name, float value) { Report(fmt::format("design {} = {}", name, value)); }

void Analytics::ResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                              std::string_view itemId) {
    Report(fmt::format("resource {} {} {} ({}: {})", flow == ResourceFlow::Source ? "source" : "sink", amount, currency,
                       itemType, itemId));
}

}  // namespace hb
