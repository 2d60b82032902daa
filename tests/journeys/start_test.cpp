#include <set>

#include "backend/coordinator/game_coordinator.h"
#include "core/data/data.h"
#include "core/login/login.h"
#include "core/login/login_visuals.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/page_message_box.h"
#include "core/shell/page_reconnecting.h"
#include "core/tables/table_loader.h"
#include "core/tables/tables.h"
#include "platform/async/clock.h"
#include "platform/scene/frame_loop.h"
#include "platform/services/device.h"
#include "tests/journeys/processes.h"

namespace hb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// These are asked for at each start and leave no cache file, unlike the other tables. A new table
// of this kind has to be added here, or the start tests below fail.
const std::set<std::string> kPlayersTables = {"myCards", "myLoots", "myTanks"};

// The loaders are components of Login's IO object, so this needs a client that is already up.
std::vector<Ref<TableLoader>> Loaders() { return Login::Instance->IO->GetComponents<TableLoader>(); }

/// The tables that the client asked the web API for.
std::set<std::string> TablesAskedFor(GameJourney& journey) {
    // Tells whether a table was asked for, not how often. The set is sorted, which is what lets
    // ElementsAre list the names in alphabetical order below.
    std::set<std::string> asked;
    for (const Ref<TableLoader>& loader : Loaders()) {
        if (!journey.StandIn().Web().Requests("/" + loader->TableName()).empty()) asked.insert(loader->TableName());
    }
    return asked;
}

// The checks on top come first because an empty string is found in any line, and would make each
// line look like a leak.
void ExpectNoSecretLogged(const ClientJourney& journey) {
    ASSERT_FALSE(Data::user.pwg.empty());
    ASSERT_THAT(Login::authorization, HasSubstr("Basic "));
    // Without the scheme in front, a line that logs the bare credential is caught as well.
    const std::string credential = Login::authorization.substr(std::string("Basic ").size());
    for (const std::string& line : journey.logLines) {
        EXPECT_THAT(line, Not(HasSubstr(Data::user.pwg)));
        EXPECT_THAT(line, Not(HasSubstr(credential)));
    }
}

// Login, Data and the tables live in statics. Running in a process of its own leaves the caller
// with the files in the folder and none of that state, as after a real restart.
void FirstStartIn(const std::filesystem::path& folder) {
    InFreshProcess([&] { GameJourney({.folder = folder}).ToLounge(); });
}

TEST(Journey, FirstStart) {
    GameJourney journey({.account = "new"});
    // Started by hand so that pictures can be taken on the way; ToLounge further down carries on
    // with the same start.
    journey.Start();
    journey.Step();
    journey.Screenshot("start-logo");
    // Half the progress is enough to catch the loading screen before the lounge replaces it.
    journey.WaitUntil("the tables to load", [] { return LoginVisuals::CurrentLoadingProgress >= 0.5F; });
    journey.Screenshot("start-loading");
    journey.ToLounge();
    journey.Screenshot("start-lounge");

    EXPECT_EQ(LoginVisuals::TotalObjectsToBeLoaded, LoginVisuals::TotalLoadedObjects);
    EXPECT_THAT(journey.StandIn().Web().Requests("/a/login"), SizeIs(1));
    EXPECT_THAT(journey.StandIn().Web().Requests("/a/games"), SizeIs(1));
    for (const Ref<TableLoader>& loader : Loaders()) {
        SCOPED_TRACE(loader->TableName());
        EXPECT_THAT(journey.StandIn().Web().Requests("/" + loader->TableName()), SizeIs(1));
        EXPECT_TRUE(loader->IsReady());
        const bool own = kPlayersTables.contains(loader->TableName());
        // Shared tables must be on the disk after the start, and the player's own must not be.
        EXPECT_EQ(std::filesystem::exists(loader->PathName()), !own);
    }
    EXPECT_FALSE(TankIO::data.empty());
    EXPECT_TRUE(Login::loggedIn && Login::validSession);
    ExpectNoSecretLogged(journey);
}

TEST(Journey, ASecondStartFetchesOnlyThePlayersTables) {
    TempDataFolder folder;
    FirstStartIn(folder.path);
    GameJourney journey({.folder = folder.path, .secondsLater = 3600});
    journey.ToLounge();
    EXPECT_EQ(TablesAskedFor(journey), kPlayersTables);
    // Arenas are not among the tables asked for, so data here must have come from the file the
    // first start left.
    EXPECT_FALSE(ArenaIO::data.empty());
    ExpectNoSecretLogged(journey);
}

TEST(Journey, ATruncatedCacheFileIsFetchedAgain) {
    TempDataFolder folder;
    FirstStartIn(folder.path);
    const std::filesystem::path tanks = GameJourney::DataFolderIn(folder.path) / "tanks.dat";
    const auto whole = std::filesystem::file_size(tanks);
    // Cuts the file in half, so it is still there and can be opened but no longer holds a whole
    // table.
    std::filesystem::resize_file(tanks, whole / 2);

    GameJourney journey({.folder = folder.path, .secondsLater = 60});
    journey.ToLounge();
    EXPECT_THAT(TablesAskedFor(journey), ElementsAre("myCards", "myLoots", "myTanks", "tanks"));
    // The full size shows that the fetched table was also written back over the damaged file.
    EXPECT_EQ(std::filesystem::file_size(tanks), whole);
    EXPECT_TRUE(std::ranges::any_of(journey.logLines, [](const std::string& line) {
        return line.find("Data Corrupted") != std::string::npos && line.find("tanks.dat") != std::string::npos;
    }));
}

TEST(Journey, ServersOfflineAtStartThenBack) {
    GameJourney journey;
    // Set before the start, so that the very first sign-in meets it.
    journey.StandIn().SetStatus({.active = false});
    journey.Start();
    journey.WaitForText("Servers are offline");
    journey.Screenshot("start-servers-offline");
    EXPECT_THAT(TablesAskedFor(journey), IsEmpty());

    // The note signs in again after 3 s, and every 15 s after that.
    journey.Wait(5);
    // One request from the start and one from the note at 3 s. The next is due at 18 s, well
    // outside this wait of 5 s.
    EXPECT_THAT(journey.StandIn().Web().Requests("/a/login"), SizeIs(2));
    journey.StandIn().SetStatus({});
    // About 5 of the 18 s have gone, so the next try comes some 13 s from here and fits the limit
    // of 15.
    journey.WaitForTextGone("Servers are offline", 15);
    journey.ToLounge();
    EXPECT_FALSE(journey.SeesText("Servers are offline"));
    EXPECT_THAT(TablesAskedFor(journey), SizeIs(Loaders().size()));
}

TEST(Journey, AGamesRequestWithoutAWholeReplyAtStartIsAskedAgainFromTheOfflineNote) {
    GameJourney journey;
    // Lets this one error be logged, which is expected once the client gives up on the request.
    journey.AllowError("Login.GetGame() - too many attempts");
    journey.StandIn().Web().Misbehave("/a/games", standin::WebFault::CutShort());
    journey.Start();
    journey.WaitForText("Servers are offline", 30);
    // The count is exact, so a change in how often the client tries before it shows the note fails
    // here.
    EXPECT_THAT(journey.StandIn().Web().Requests("/a/games"), SizeIs(17));

    journey.StandIn().Web().Behave();
    journey.WaitForTextGone("Servers are offline", 20);
    journey.ToLounge();
    // With the note gone the start has to run through to the end, so each loader must have asked
    // for its table.
    EXPECT_THAT(TablesAskedFor(journey), SizeIs(Loaders().size()));
}

TEST(Journey, AnUnreadableSignInOrGamesReplyIsTheOfflineNoteAtStartAndAfterAPause) {
    struct Case {
        const char* path;
        const char* body;
        /// How long the app is away once the lounge is up; 0 for a reply at start.
        double awaySeconds;
    };
    // The bodies range from no JSON at all, through JSON of the wrong kind, to an object with a
    // field of the wrong type. Path and time away belong together: a short absence repeats just
    // the games request, so a fault on the sign-in needs the long one to be met at all.
    const Case cases[] = {
        {"/a/login", "<html><body>Bad gateway</body></html>", 0},
        {"/a/games", "null", 0},
        {"/a/login", R"({"aIP": "127.0.0.1", "aPort": 1, "gcIP": "127.0.0.1", "gcPort": 1})", 1'000'000},
        {"/a/games", "[1]", 5},
        {"/a/games", R"({"build": 1, "active": "yes"})", 5},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} {} away {}", each.path, each.body, each.awaySeconds));
        // Each case gets its own process, so no case inherits the login state of the one before.
        InFreshProcess([&] {
            GameJourney journey;
            journey.AllowError("not a");
            auto& web = journey.StandIn().Web();
            if (each.awaySeconds > 0) {
                // The fault has to wait until the lounge is up, or it would strike at the start
                // instead of on the return.
                journey.ToLounge();
                web.Misbehave(each.path, standin::WebFault::Replace(each.body));
                FrameLoop::SetPaused(true);
                // Gives the client a frame in which to notice the pause before the clock jumps.
                journey.Step();
                // The clock counts in milliseconds: 5 s away is 5000 here.
                Clock::Advance(each.awaySeconds * 1000);
                FrameLoop::SetPaused(false);
            } else {
                web.Misbehave(each.path, standin::WebFault::Replace(each.body));
                journey.Start();
            }
            journey.WaitForText("Servers are offline", 30);
            // The note asks again after 3 s, and every 15 s after that.
            const size_t asked = web.Requests(each.path).size();
            journey.Wait(4);
            // Asks for more and not for one more, since a single round may send several requests.
            EXPECT_GT(web.Requests(each.path).size(), asked);
            EXPECT_TRUE(journey.SeesText("Servers are offline"));
            web.Behave();
            journey.WaitForTextGone("Servers are offline", 16);
            // After a pause the client is in the lounge already; a failed start still has to get
            // there.
            if (each.awaySeconds == 0) journey.ToLounge();
            journey.WaitForTextGone("Reconnecting", 5);
            EXPECT_TRUE(Login::loggedIn && Login::validSession);
            // Reaching page 1 proves that the lounge takes swipes again and that no page still
            // holds it.
            journey.SwipeLeft();
            EXPECT_EQ(CanvasLounge::currentIndex, 1);
            ExpectNoSecretLogged(journey);
        });
    }
}

TEST(Journey, AnOutdatedClientIsAskedToUpdate) {
    GameJourney journey;
    journey.StandIn().SetStatus({.build = 99999});
    journey.Start();
    journey.WaitForText("Please Update");
    journey.WaitForObject("PageSystemStatus/Panel/Update");
    journey.Screenshot("start-update");
    // The client has to stop before it loads a table or connects to the coordinator.
    EXPECT_THAT(TablesAskedFor(journey), IsEmpty());
    EXPECT_FALSE(GameCoordinator::Instance->IsConnected());

    std::string opened;
    // Catches the address in place of opening it, so that it can be read below.
    Device::urlOpener = [&](const std::string& url) { opened = url; };
    journey.Tap("PageSystemStatus/Panel/Update");
    // The version in the address is the one the server's status asks for, not the client's own.
    EXPECT_THAT(opened, HasSubstr("&versionCode=99999"));
}

TEST(Journey, ARefusedSignInSaysWhyAndGoesNoFurther) {
    GameJourney journey;
    const std::string refusal = "This device has been closed.";
    journey.StandIn().Web().Misbehave("/a/login", standin::WebFault::Replace(R"({"msg":")" + refusal + R"("})"));
    journey.ExpectError(refusal);
    journey.Start();
    journey.WaitForText(refusal);
    // Leaves time for a games request to go out, so that finding none below means something.
    journey.Wait(1);
    journey.Screenshot("start-refused");
    EXPECT_TRUE(journey.SeesText("Error"));
    EXPECT_FALSE(Login::loggedIn);
    EXPECT_THAT(journey.StandIn().Web().Requests("/a/games"), IsEmpty());
    // Close has no effect on this box: it stays up, and the player can't get past the refusal.
    PageMessageBox::Instance->Close();
    EXPECT_TRUE(PageMessageBox::Instance->IsShown());
}

TEST(Journey, PauseAndResume) {
    GameJourney journey;
    journey.ToLounge();
    auto& web = journey.StandIn().Web();

    // A short pause: the credential still holds, so only the game record is asked for again.
    FrameLoop::SetPaused(true);
    // The logout goes out in the frame that sees the pause.
    journey.Step();
    EXPECT_THAT(web.Requests("/logout"), SizeIs(1));
    journey.Wait(5);
    FrameLoop::SetPaused(false);
    journey.Screenshot("start-reconnecting");
    journey.WaitForText("Reconnecting");
    journey.WaitForTextGone("Reconnecting");
    EXPECT_THAT(web.Requests("/a/login"), SizeIs(1));
    ASSERT_THAT(web.Requests("/a/games"), SizeIs(2));
    // The two requests spell this flag differently, "True" here and "1" in the sign-in below, and
    // the exact text is compared.
    EXPECT_EQ(web.Requests("/a/games").back().Text("relogin"), "True");
    EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Idle);
    EXPECT_TRUE(Login::validSession);

    // A long one: a whole sign-in.
    FrameLoop::SetPaused(true);
    journey.Step();
    // In milliseconds, so about 1000 s, which is past the time the credential holds.
    Clock::Advance(1'000'000);
    FrameLoop::SetPaused(false);
    journey.WaitForTextGone("Reconnecting");
    ASSERT_THAT(web.Requests("/a/login"), SizeIs(2));
    EXPECT_EQ(web.Requests("/a/login").back().Text("relogin"), "1");
    EXPECT_TRUE(Login::validSession && Login::loggedIn);
    journey.SwipeLeft();
    EXPECT_EQ(CanvasLounge::currentIndex, 1);
    ExpectNoSecretLogged(journey);
}

TEST(Journey, ALoungeRequestThatFindsNoServerRetriesUntilItIsBack) {
    GameJourney journey;
    journey.ToLounge();
    journey.Tap("Settings");
    journey.TapText("Feedback");
    journey.Tap("PageFeedback/Panel/Content/Message");
    journey.Type("More tanks, please");
    auto& web = journey.StandIn().Web();
    // Stopped just before Send, so the feedback is the first request to find no server.
    web.Stop();
    journey.TapText("Send");
    journey.WaitForText("No Server");
    journey.Screenshot("start-no-server");
    EXPECT_FALSE(journey.SeesObject("PageFeedback/Panel/Content/Send"));

    // It first signs in again after 15 s.
    const size_t signIns = web.Requests("/a/login").size();
    web.Start();
    journey.Wait(14);
    EXPECT_THAT(web.Requests("/a/login"), SizeIs(signIns));
    journey.WaitForTextGone("No Server", 2);
    EXPECT_THAT(web.Requests("/a/login"), SizeIs(signIns + 1));
    EXPECT_TRUE(Login::loggedIn && Login::validSession);
    EXPECT_TRUE(journey.SeesText("Feedback"));
}

TEST(Journey, AnExpiredSessionSignsInAgain) {
    GameJourney journey;
    journey.ToLounge();
    journey.Tap("Settings");
    journey.TapText("Feedback");
    journey.Tap("PageFeedback/Panel/Content/Message");
    journey.Type("Hello");
    auto& web = journey.StandIn().Web();
    // Ends the session on the server alone, so the client finds out from the reply to its next
    // request.
    journey.StandIn().State().EndSessions();
    journey.TapText("Send");
    journey.WaitForText("Reconnecting");
    journey.WaitForTextGone("Reconnecting");
    EXPECT_THAT(web.Requests("/a/login"), SizeIs(2));
    EXPECT_EQ(web.Requests("/a/login").back().Text("relogin"), "1");
    EXPECT_TRUE(Login::loggedIn && Login::validSession);

    // The new credential is taken at once.
    journey.Tap("PageFeedback/Panel/Close");
    journey.Tap("Settings");
    journey.TapText("Feedback");
    journey.TapText("Send");
    journey.WaitUntil("the window to close", [&] { return !journey.SeesObject("PageFeedback/Panel"); });
    // The first was turned away with the ended session, and the second went through with the new
    // credential.
    EXPECT_THAT(web.Requests("/feedback"), SizeIs(2));
    ExpectNoSecretLogged(journey);
}

TEST(Journey, ModalPagesGiveTheLoungeBackHoweverTheyOverlap) {
    GameJourney journey;
    journey.ToLounge();
    PageMessageBox& box = *PageMessageBox::Instance;
    PageReconnecting& reconnecting = *CanvasManager::pageReconnecting;

    // A box over a box: hiding the second brings back what was there before the first.
    box.Show({.title = "One", .message = "First", .timeScale = 0, .buttonActive = {0}});
    // Had the second box saved the state it found, hiding it would bring back the first one's time
    // scale of 0 and leave the game frozen.
    box.Show({.title = "Two", .message = "Second", .timeScale = 0.5F, .buttonActive = {0}});
    journey.Screenshot("start-message-box");
    journey.Tap("PageMessageBox/Panel/Buttons/Okay");
    EXPECT_FALSE(box.IsShown());
    EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Idle);
    EXPECT_EQ(Time::Scale(), 1);

    // The reconnecting page closes a box before it saves the state, and hiding a page that never showed changes
    // nothing.
    reconnecting.SetActive(false, 0);
    EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Idle);
    box.Show({.message = "Under it", .timeScale = 0});
    // If the box closed after the saving, the page would save its time scale of 0 and restore that
    // later; the scale of 1 checked below rules this out.
    reconnecting.SetActive(true, PageReconnecting::kLingerSeconds);
    EXPECT_FALSE(box.IsShown());
    EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Locked);
    reconnecting.SetActive(false, PageReconnecting::kLingerSeconds);
    journey.WaitForTextGone("Reconnecting", 2);
    EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Idle);
    EXPECT_EQ(Time::Scale(), 1);
    journey.SwipeLeft();
    EXPECT_EQ(CanvasLounge::currentIndex, 1);
}

}  // namespace
}  // namespace hb
