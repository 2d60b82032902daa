#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "app/client.h"
#include "core/logging/debug.h"
#include "core/login/login.h"
#include "core/settings.h"
#include "core/shell/canvas_manager.h"
#include "standin/stand_in.h"
#include "tests/support/log_capture.h"
#include "tests/support/network_frames.h"
#include "tests/support/temp_data_folder.h"

namespace hb {

/// The client's services, without any page, against the stand-in.
class SignedInFixture : public testing::Test {
protected:
    SignedInFixture() {
        settings::scene.value = "ServicesOnly";
        settings::webPort.value = standIn.Web().Port();
        settings::debugUrl.value = standIn.Debug().Url();
        Debug::OnSend.Add(&lifetime, [this](LogLevel, std::string_view text) { posted.emplace_back(text); });
        FrameLoop::Subscribe(FramePhase::Io, [this] { standIn.Pump(); });
    }

    void Start() {
        client.emplace();
        CanvasManager::loadingLight.Set();
    }
    /// The network daemon is switched on when the last table has arrived.
    static bool AllLoaded() { return Login::Instance->networkManager->IsActive(); }
    void StartAndLoad() {
        Start();
        ASSERT_TRUE(RunUntil(AllLoaded));
    }
    /// Lets every request under way, and those it leads to at once, come to an end.
    static void Settle() { RunWithNetwork(100); }

    std::vector<standin::WebRequest> Requests(const std::string& path = "") { return standIn.Web().Requests(path); }
    bool WasPosted(const std::string& part) const {
        return std::ranges::any_of(posted, [&](const std::string& text) { return text.find(part) != text.npos; });
    }

    Object lifetime;
    TempDataFolder folder;
    LogCapture log;
    /// What went to the debug endpoint.
    std::vector<std::string> posted;
    standin::StandIn standIn{{.stateDir = folder.path / "standin"}};
    std::optional<Client> client;
};

}  // namespace hb
