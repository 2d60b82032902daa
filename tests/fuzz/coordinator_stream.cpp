// What the game coordinator sends, as the client receives it: chunks of a stream that the client cuts into frames
// and hands to the sign-in, matchmaking, party, chat and session handlers. Whatever arrives, a bad frame may cost
// itself or the connection, never the client; and after a lost connection the client must connect and sign in again.
//
// Every input is the coordinator's side of a fresh connection, from the client's sign-in on: the stand-in holds the
// sign-in unanswered, so the input's first frames are its answer. The first byte says where the rest is cut into two
// chunks, which arrive a frame apart. After each input the stand-in drops the connection and waits for the client to
// come back, so nothing of one input, not even a stray byte, is left for the next.
//
// HULLBREAK_FUZZ_SEEDS=<folder> writes the seeds, one for each message that the client reads, into the folder and
// stops.
#include <cstdlib>
#include <fstream>
#include <span>

#include "backend/coordinator/game_coordinator.h"
#include "platform/scene/scenes.h"
#include "presentation/appearance/appearance.h"
#include "standin/coordinator/frame.h"
#include "tests/core/signed_in_fixture.h"
#include "tests/fuzz/require.h"
#include "tests/support/test_environment.h"

namespace hb {
namespace {

using standin::Frame;
using standin::Message;

/// The client's services, signed in, with a coordinator that says only what the input says.
class CoordinatorHarness : public SignedInFixture {
public:
    void TestBody() override {}

    void Connect() {
        standIn.Coordinator().Hold(Message::AUTH);
        StartAndLoad();
        Settle();
        Scenes::loaded.Raise("CanvasLounge", LoadMode::Single);
        Appearance::mySkin.tank_id = 1;
        Appearance::signal.Set();
        Require(RunUntil([&] { return SignInsSent() > 0; }), "the client connects and signs in to the coordinator");
        Settle();
    }

    void Deliver(std::span<const uint8_t> first, std::span<const uint8_t> second) {
        standIn.Coordinator().SendToAll(first);
        RunWithNetwork(kFixedStepMilliseconds);
        standIn.Coordinator().SendToAll(second);
        Settle();
        Reconnect();
        log.lines.clear();
        log.errors.clear();
        posted.clear();
    }

    std::filesystem::path Folder() const { return folder.path; }

private:
    size_t SignInsSent() { return standIn.Coordinator().Received(Message::AUTH).size(); }

    /// Ends the input's connection, as a coordinator that goes away would, and waits for the next one.
    void Reconnect() {
        standIn.Coordinator().DropLinks();
        standIn.Coordinator().ClearReceived();
        Require(RunUntil([&] { return SignInsSent() > 0; }),
                "the client connects and signs in again after a lost connection");
    }
};

/// Lives until the process ends; only its folder is cleaned away.
CoordinatorHarness* harness = nullptr;

/// A seed is the cut, the sign-in's answer and then the frames.
void WriteSeed(const std::filesystem::path& folder, const std::string& name, const std::vector<Frame>& frames,
               bool signedIn = true) {
    std::vector<uint8_t> bytes{0};
    std::vector<Frame> all;
    if (signedIn) all.push_back(Frame(Message::AUTH_SUCCESS).WriteString("Ann").Write<int32_t>(1));
    all.insert(all.end(), frames.begin(), frames.end());
    for (const Frame& frame : all) {
        const std::vector<uint8_t> wire = frame.WireBytes();
        bytes.insert(bytes.end(), wire.begin(), wire.end());
    }
    // Cut inside the last frame, so that it arrives in two parts.
    bytes[0] = static_cast<uint8_t>(bytes.size() - 1 - 2);
    std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

Frame Arena(Message id, uint8_t state) {
    Frame frame(id);
    if (id == Message::GAME_PREPARING) frame.Write<uint8_t>(state);
    frame.Write<uint8_t>(2).Write<uint8_t>(2).Write<int32_t>(7).WriteString("EmptyArena").WriteString("Yards");
    frame.Write<uint32_t>(1).Write<int32_t>(180);
    if (state == 4) frame.WriteString("127.0.0.1").Write<int32_t>(1);
    frame.Write<uint8_t>(1).Write<uint8_t>(1).WriteString("Ann").Write<uint8_t>(2).Write<uint32_t>(77);
    return frame;
}

Frame Member(Frame frame, int32_t refId, const char* name, bool owner) {
    frame.Write<int32_t>(refId).WriteString(name).Write<uint8_t>(owner);
    if (!owner) frame.Write<uint8_t>(1);
    return frame.Write<uint8_t>(3).Write<uint32_t>(30);
}

void WriteSeeds(const std::filesystem::path& folder) {
    const auto id = [](int value) { return static_cast<Message>(value); };
    WriteSeed(folder, "sign-in", {});
    WriteSeed(folder, "sign-in-refused", {Frame(Message::AUTH_FAIL)}, false);
    WriteSeed(folder, "ping", {Frame(Message::PING), Frame(Message::PING)});
    WriteSeed(folder, "chat",
              {Frame(Message::SOCIAL_CHAT_MESSAGE)
                   .Write<int32_t>(9)
                   .WriteString("Bob")
                   .Write<int32_t>(1000)
                   .Write<int32_t>(3)
                   .Write<uint8_t>(2)
                   .Write<uint32_t>(1 << 13)
                   .WriteString("hi <b>there</b>")});
    WriteSeed(folder, "backend-message",
              {Frame(Message::BACKEND_MESSAGE).WriteString(R"({"cmd": "award", "pld": {"order": 5}})"),
               Frame(Message::BACKEND_MESSAGE).WriteString(R"({"cmd": "notice", "pld": "text"})")});
    WriteSeed(folder, "queue", {Frame(Message::MATCH_IN_QUEUE).Write<uint16_t>(1)});
    WriteSeed(folder, "queue-rejoin", {Frame(Message::MATCH_IN_QUEUE).Write<uint16_t>(0)});
    WriteSeed(folder, "queue-abandoned",
              {Frame(Message::MATCH_IN_QUEUE).Write<uint16_t>(1), Frame(Message::MATCH_ABANDON_QUEUE)});
    WriteSeed(folder, "preparing", {Arena(Message::GAME_PREPARING, 3)});
    WriteSeed(folder, "preparing-server-ready", {Arena(Message::GAME_PREPARING, 4)});
    WriteSeed(folder, "preparing-failed", {Frame(Message::GAME_PREPARING_FAILED), Frame(Message::MATCH_NO_SERVERS)});
    WriteSeed(folder, "match-found", {Frame(Message::MATCH_FOUND).WriteString("127.0.0.1").Write<int32_t>(1)});
    WriteSeed(folder, "match-abandoned", {Frame(Message::MATCH_ABANDONED).WriteString("The party left")});
    WriteSeed(folder, "party",
              {Member(Member(Frame(Message::PARTY_PRIVILEGES).Write<uint8_t>(2), 2, "Owner", true), 1, "Ann", false),
               Frame(Message::PARTY_ABANDON).Write<int32_t>(2).WriteString("Owner")});
    WriteSeed(folder, "party-invitation",
              {Frame(Message::PARTY_INVITATION)
                   .Write<int32_t>(2)
                   .WriteString("Owner")
                   .Write<int32_t>(11)
                   .Write<uint8_t>(1)
                   .WriteString("Owner"),
               Frame(Message::PARTY_INVITATION_SENT), Frame(Message::PARTY_INVITATION_FAILED),
               Frame(Message::PARTY_ABANDON_FAILED)});
    WriteSeed(folder, "player-status",
              {Frame(Message::SOCIAL_PLAYER_STATUS_CHANGE)
                   .Write<uint8_t>(1)
                   .Write<int32_t>(2)
                   .WriteString("Bob")
                   .Write<int32_t>(60)
                   .Write<uint8_t>(0),
               Frame(Message::SOCIAL_PLAYER_STATUS_CHANGE)
                   .Write<uint8_t>(0)
                   .Write<int32_t>(2)
                   .WriteString("Bob")
                   .Write<int32_t>(0)
                   .Write<uint8_t>(1)});
    WriteSeed(
        folder, "user-search",
        {Frame(Message::USER_SEARCH_BY_NAME).Write<uint8_t>(1).Write<int32_t>(3).WriteString("Cat").Write<uint8_t>(1)});
    // Known messages that the client reads nothing of.
    WriteSeed(folder, "no-handler", {Frame(id(12)), Frame(id(18)), Frame(id(26)), Frame(id(39))});
}

}  // namespace
}  // namespace hb

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    hb::WriteSeedsIfAsked(hb::WriteSeeds);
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
