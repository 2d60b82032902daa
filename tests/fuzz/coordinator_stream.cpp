// What the game coordinator sends, as the client receives it: chunks of a stream that the client cuts into frames
// and hands to the matchmaking, party, chat and session handlers. Whatever arrives, a bad frame may cost itself or the
// connection, never the client; and after a lost connection the client must sign in to the coordinator again.
//
// The first byte says where the rest is cut into two chunks, which arrive a frame apart.
#include <cstdlib>
#include <span>

#include "backend/coordinator/game_coordinator.h"
#include "platform/scene/scenes.h"
#include "presentation/appearance/appearance.h"
#include "tests/core/signed_in_fixture.h"
#include "tests/fuzz/require.h"
#include "tests/support/test_environment.h"

namespace hb {
namespace {

/// The client's services, signed in and authorised at the stand-in's coordinator.
class CoordinatorHarness : public SignedInFixture {
public:
    void TestBody() override {}

    void Connect() {
        StartAndLoad();
        Settle();
        Scenes::loaded.Raise("CanvasLounge", LoadMode::Single);
        Appearance::mySkin.tank_id = 1;
        Appearance::signal.Set();
        Require(RunUntil(Authorized), "the client signs in to the coordinator");
        Settle();
    }

    void Deliver(std::span<const uint8_t> first, std::span<const uint8_t> second) {
        standIn.Coordinator().SendToAll(first);
        RunWithNetwork(kFixedStepMilliseconds);
        standIn.Coordinator().SendToAll(second);
        Settle();
        Require(Authorized() || RunUntil(Authorized), "the client signs in again after a lost connection");
        log.lines.clear();
        log.errors.clear();
        posted.clear();
    }

    std::filesystem::path Folder() const { return folder.path; }

private:
    static bool Authorized() { return GameCoordinator::Instance->IsAuthorized(); }
};

/// Lives until the process ends; only its folder is cleaned away.
CoordinatorHarness* harness = nullptr;

}  // namespace
}  // namespace hb

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    hb::PrepareTestEnvironment();
    hb::Log::SetTerminalLevel(hb::LogLevel::Error);
    hb::harness = new hb::CoordinatorHarness;
    hb::harness->Connect();
    std::atexit([] { std::filesystem::remove_all(hb::harness->Folder()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::span<const uint8_t> stream(data + 1, size - 1);
    const size_t cut = data[0] % (stream.size() + 1);
    hb::harness->Deliver(stream.first(cut), stream.subspan(cut));
    return 0;
}
