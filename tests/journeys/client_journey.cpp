/*
 * Runs the client for a test and ties it to the test's virtual time: hooks set in the constructor
 * collect its log and hold each frame for web replies. The other methods drive the lounge by taps,
 * drags and waits.
 */
#include "tests/journeys/client_journey.h"

#include <fmt/format.h>

#include "backend/coordinator/game_coordinator.h"
#include "core/logging/debug.h"
#include "core/settings.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "platform/io/http_client.h"

namespace hb {

ClientJourney::ClientJourney(const JourneyOptions& screen) : JourneyDriver(screen) {
    logSink = Log::AddSink([this](LogLevel, std::string_view line) {
        const std::scoped_lock lock(logMutex);
        logLines.emplace_back(line);
    });
    // Posted lines are written to the log, so the sink above collects them too.
    Debug::OnSend.Add(&lifetime, [](LogLevel level, std::string_view line) { Log::Write(level, line); });
    beforeFrame.Add([this] { WaitForWebReplies(); });
}

// The client quits first, so that what it logs on the way out is still collected. The sink must go
// before the members it writes to.
ClientJourney::~ClientJourney() {
    Quit();
    Log::RemoveSink(logSink);
}

void ClientJourney::Connect(const standin::Ports& ports, const std::filesystem::path& dataFolder) {
    settings::dataDir.value = dataFolder;
    settings::webPort.value = ports.web;
    settings::adminPort.value = ports.admin;
    settings::debugUrl.value = fmt::format("http://127.0.0.1:{}", ports.debug);
}

// With a patience of 10,000 ms, a stalled request holds one frame for up to ten seconds. Later
// frames do not wait until nothing is in flight, and then the waiting resumes.
void ClientJourney::WaitForWebReplies() {
    // Once a request has outlasted the patience, time runs on so that it can time out.
    if (!webStalled) HttpClient::Drain(webPatienceMs);
    webStalled = HttpClient::InFlight() > 0;
}

void ClientJourney::Start() { client.emplace(); }

void ClientJourney::ToLounge() {
    if (!client) Start();
    WaitUntil("the lounge", [] {
        return CanvasLounge::Instance && CanvasManager::logoRemovedAfterFXPoolLoaded &&
               CanvasManager::loungeMenu->IsActive() && GameCoordinator::Instance->IsAuthorized();
    });
    Step();
}

void ClientJourney::GoToPage(int index) {
    constexpr float kFadeSeconds = 0.6F;
    Tap(CanvasLounge::mainmenu.at(index));
    Wait(kFadeSeconds);
}

void ClientJourney::Swipe(float from, float to) {
    Drag(ScreenPoint(from, 0.5F), ScreenPoint(to, 0.5F));
    WaitUntil("the room to rest", [] { return !HasAny(CanvasManager::swipeDirection, SwipeDirection::Sideway); });
}

void ClientJourney::WaitForCue(const std::string& name, float seconds) {
    WaitUntil("the cue \"" + name + '"', [&] { return cuesHeard.contains(name); }, seconds);
}

}  // namespace hb
