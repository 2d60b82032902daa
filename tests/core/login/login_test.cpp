/*
 * Runs the client's start and sign-in against a local web server and checks what was requested,
 * kept, posted and logged. Most tests make a first full pass, tell the server to spoil or replace
 * coming replies, start another pass by a login, a games request or a pause, and let it settle
 * before they look. Request counts take in the first pass unless the requests were cleared after
 * it. The user, the game record and the tables are static data, which is why tests empty or copy
 * them by hand. The identity test needs no server and works on the files of a data folder.
 */
#include "core/data/data.h"
#include "core/login/login_services.h"
#include "core/login/login_visuals.h"
#include "core/tables/tables.h"
#include "game/game_x.h"
#include "platform/io/cache_serializer.h"
#include "platform/io/local_files.h"
#include "platform/io/local_store.h"
#include "platform/services/analytics.h"
#include "platform/services/game_services.h"
#include "tests/core/signed_in_fixture.h"

namespace hb {
namespace {

using standin::WebFault;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

struct SignIn : SignedInFixture {
    /// The next reply to the path is the present game record with these changes.
    void ReplyWithGame(const std::string& path, const Json::Members& changes) {
        // The record is copied at this call, not when the reply goes out, so it has to be loaded
        // by then. Fields without a change keep their present values, the table versions among
        // them, and so cause no fetches of their own.
        Json game = ToJson(Data::game);
        for (const auto& [key, value] : changes) game.Set(key, value);
        standIn.Web().Misbehave(path, WebFault::Replace(game.Dump()), 1);
    }
    static void PauseFor(int seconds) {
        FrameLoop::SetPaused(true);
        // The pause has to be handled before the clock moves, or the time that passes would not
        // count as time spent in it.
        Settle();
        Clock::Advance(seconds * 1000.0);
        FrameLoop::SetPaused(false);
        Settle();
    }
    /// Loads every table again at the versions of the games record, and gives the paths that were asked for.
    std::vector<std::string> PathsOfAReload() {
        for (const auto& loader : Login::Instance->IO->GetComponents<TableLoader>())
            loader->Load(loader->VersionIn(Data::game));
        Settle();
        std::vector<std::string> paths;
        // This gives whatever was recorded since the last clearing, so a caller clears the
        // requests first to see the reload alone.
        for (const auto& request : Requests()) paths.push_back(request.path);
        return paths;
    }
};

TEST_F(SignIn, AFirstStartLoadsEveryTableFillsTheBarAndKeepsTheCredentialOutOfTheLogs) {
    StartAndLoad();

    const standin::WebRequest request = Requests("/a/login").at(0);
    EXPECT_EQ(request.authorization, "");
    EXPECT_EQ(request.fields, (decltype(request.fields){{"build", "31786"},
                                                        {"relogin", "0"},
                                                        {"social_bit", "1"},
                                                        {"username", "unknown"},
                                                        {"version", "1.0"},
                                                        {"device_id", LocalStore::GetString("UniqueDeviceID")}}));
    EXPECT_THAT(request.Text("device_id"), testing::StartsWith("KVO-"));
    EXPECT_EQ(Requests("/a/games").at(0).Text("relogin"), "False");
    EXPECT_EQ(Requests("/myTanks").at(0).Text("cache"), "-1");
    // The sign-in and the games request come first, then sixteen requests for data.
    EXPECT_THAT(Requests(), SizeIs(2 + 16));
    EXPECT_EQ(RowById(TankIO::data, 1).id, 1);
    EXPECT_THAT(LevelCardIO::tierSteps, SizeIs(LevelCardIO::data.size()));
    EXPECT_EQ(LoginVisuals::CurrentLoadingProgress, 1);
    EXPECT_THAT(posted, IsEmpty());
    // The first six characters of the authorization are left out, so the search is for what
    // follows them and finds it even where a line quotes it without that beginning.
    for (const std::string& secret : {Data::user.pwg, Login::authorization.substr(6)}) {
        EXPECT_THAT(log.lines, testing::Each(Not(HasSubstr(secret))));
    }

    // Destroying the client is what sends the logout; the server outlives it and can still be
    // asked.
    client.reset();
    EXPECT_THAT(Requests("/logout"), SizeIs(1));
}

TEST_F(SignIn, TablesComeFromTheCacheUnlessTheFileIsDamagedOrMissing) {
    StartAndLoad();
    const Json skins = ToJson(SkinIO::data);
    // Cut to 40 bytes, the file exists but cannot be read whole, while the next one is gone
    // altogether: two different messages are expected below.
    std::filesystem::resize_file(folder.path / "tanks.dat", 40);
    std::filesystem::remove(folder.path / "cards.dat");
    // With the rows gone from memory, finding them again without a request for skins shows that
    // they came from the file.
    SkinIO::data.clear();
    standIn.Web().ClearRequests();

    const std::vector<std::string> paths = PathsOfAReload();
    // The three lists of the player's own things are requested even though no file of theirs was
    // touched.
    EXPECT_THAT(paths, testing::UnorderedElementsAre("/tanks", "/cards", "/myTanks", "/myCards", "/myLoots"));
    EXPECT_EQ(ToJson(SkinIO::data), skins);
    EXPECT_TRUE(WasPosted("Data Corrupted " + (folder.path / "tanks.dat").string()));
    EXPECT_TRUE(WasPosted("File not found " + (folder.path / "cards.dat").string()));
    EXPECT_GT(std::filesystem::file_size(folder.path / "tanks.dat"), 40U);
}

TEST_F(SignIn, ACachedTableWithoutTheRowsOfThePlayersTanksIsFetchedAgain) {
    StartAndLoad();
    const Json tanks = ToJson(TankIO::data);
    const Json skins = ToJson(SkinIO::data);
    // Well formed, and of the right version, but of no use to the lounge.
    ASSERT_TRUE(LocalFiles::Write(folder.path / "tanks.dat", ToCacheBytes(std::vector<DataTank>{})));
    // The stored versions stay as they are, so nothing but the rows themselves can give these
    // files away.
    ASSERT_TRUE(LocalFiles::Write(folder.path / "skins.dat", ToCacheBytes(std::vector<DataSkin>{{.id = 999}})));
    TankIO::data.clear();
    SkinIO::data.clear();
    standIn.Web().ClearRequests();

    const std::vector<std::string> paths = PathsOfAReload();
    EXPECT_THAT(paths, testing::UnorderedElementsAre("/tanks", "/skins", "/myTanks", "/myCards", "/myLoots"));
    EXPECT_EQ(ToJson(TankIO::data), tanks);
    EXPECT_EQ(ToJson(SkinIO::data), skins);
    // The file has to be replaced as well as the memory, or the next start would meet the same
    // useless rows.
    EXPECT_EQ(FromCacheBytes<std::vector<DataSkin>>(LocalFiles::Read(folder.path / "skins.dat").value()).size(),
              SkinIO::data.size());
}

/// The identity that a start in this folder signs in with: the preferences are read afresh.
std::string IdentityAtStart(const std::filesystem::path& folder) {
    DataFolder::SetPath(folder / "another");
    // Reading a key while the path points elsewhere makes the store drop the preferences it holds;
    // the result does not matter.
    std::ignore = LocalStore::HasKey("UniqueDeviceID");
    DataFolder::SetPath(folder);
    return Login::GetUniqueDeviceID();
}

TEST(Identity, NeitherOneDamageNorTwoAtDifferentStartsMakeANewPlayer) {
    // The folder has an entry inside, so it cannot be written over like a file, nor removed as an
    // empty folder could be.
    const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> damages{
        {"emptied", [](const auto& path) { ASSERT_TRUE(LocalFiles::Write(path, "")); }},
        {"garbled", [](const auto& path) { ASSERT_TRUE(LocalFiles::Write(path, R"({"UniqueDeviceID": 7})")); }},
        {"a folder", [](const auto& path) { std::filesystem::create_directories(path / "x"); }},
    };
    for (const auto& [how, damage] : damages) {
        for (const bool preferencesFirst : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, preferences first: {}", how, preferencesFirst));
            const TempDataFolder folder;
            const std::string identity = IdentityAtStart(folder.path);
            ASSERT_THAT(identity, testing::StartsWith("KVO-"));
            std::vector<std::filesystem::path> files{folder.path / "device-id", folder.path / "preferences.json"};
            if (preferencesFirst) std::ranges::reverse(files);

            // The identity lies in two files. After the first is damaged, a start has to read it
            // from the second and also restore the first, because the next round damages the
            // second and leaves the restored copy as the one source.
            for (const auto& file : files) {
                // The damage that makes a folder needs the name to be free, which a file in its
                // place would prevent.
                std::filesystem::remove(file);
                damage(file);
                EXPECT_EQ(IdentityAtStart(folder.path), identity) << file;
            }
            EXPECT_EQ(IdentityAtStart(folder.path), identity);
        }
    }
}

TEST_F(SignIn, UnreachableHostsAreTriedInOrderAndNeverAgain) {
    settings::webHosts.value = {"http://127.0.0.2", "http://127.0.0.3", "http://127.0.0.1"};
    const int64_t start = Clock::Milliseconds();
    StartAndLoad();
    // Two hosts stand before the one that answers, so the two waits together take at least 1212
    // ms.
    EXPECT_GE(Clock::Milliseconds() - start, 2 * 606);
    EXPECT_TRUE(WasPosted("Failed to connect to 127.0.0.3"));

    standIn.Web().Stop();
    Login::ReLogin();
    EXPECT_TRUE(RunUntil([&] { return WasPosted("No Host: " + standIn.Web().Url()); }));
}

TEST_F(SignIn, NoTableLoadsUntilTheServersTakeThisClientAndThenARetryIsTheFirstPass) {
    standIn.SetStatus({.active = false});
    Start();
    Settle();
    // Each status names one thing that does not suit this client: a build of 0, a build one too
    // high, or version 1.1 where the client sends 1.0.
    for (const standin::ServiceStatus& status :
         {standin::ServiceStatus{.build = 0}, {.build = GameX::build + 1}, {.version = 1.1F}}) {
        standIn.SetStatus(status);
        Login::ReLogin();
        Settle();
    }
    // One request comes from the start and three from the logins in the loop: every attempt gets
    // as far as the games reply and stops there.
    EXPECT_THAT(Requests("/a/games"), SizeIs(4));
    EXPECT_THAT(Requests("/tanks"), IsEmpty());

    standIn.SetStatus({.build = GameX::build, .version = 1});
    Login::ReLogin();
    EXPECT_TRUE(RunUntil(AllLoaded));
}

TEST_F(SignIn, AnUnreadableSignInOrGamesReplyFailsTheRequestAndTheNextReadableOneGoesOn) {
    // This is well-formed JSON, 10,000 arrays deep, and has to be refused like the broken replies
    // rather than exhaust the stack.
    const std::string nested = std::string(10'000, '[') + std::string(10'000, ']');
    Start();
    Settle();
    ASSERT_TRUE(AllLoaded());
    // Each case on a fresh start would cost a process; a first pass that never got through is the same thing.
    const std::pair<const char*, std::string> cases[] = {
        {"/a/login", "<html><body>Bad gateway</body></html>"},
        {"/a/login", "null"},
        {"/a/login", "[1, 2]"},
        {"/a/login", nested},
        {"/a/login", R"({"pwg": "x", "aIP": "127.0.0.1", "aPort": 70000, "gcIP": "127.0.0.1", "gcPort": 1})"},
        {"/a/login", "{}"},
        {"/a/login", R"({"aIP": "127.0.0.1", "aPort": 1, "gcIP": "127.0.0.1", "gcPort": 1})"},
        {"/a/login", R"({"pwg": 7})"},
        {"/a/games", "<html>"},
        {"/a/games", "null"},
        {"/a/games", "[]"},
        {"/a/games", nested},
        {"/a/games", R"({"build": 1, "active": "yes"})"},
        {"/a/games", R"({"build": 1, "active": true, "gm": 1e30})"},
    };
    const DataGame game = Data::game;
    for (const auto& [path, body] : cases) {
        SCOPED_TRACE(std::string(path) + " " + body.substr(0, 60));
        log.lines.clear();
        posted.clear();
        // Requests pile up over the cases, so each one is judged by the increase: exactly one more
        // means that the bad reply was not asked for again.
        const size_t sent = Requests(path).size();
        standIn.Web().Misbehave(path, WebFault::Replace(body), 1);
        Login::Instance->DoLogin(false, true);
        Settle();
        EXPECT_THAT(Requests(path), SizeIs(sent + 1));
        // The complaint may be posted or logged, so both are searched together.
        std::vector<std::string> said = posted;
        said.insert(said.end(), log.lines.begin(), log.lines.end());
        EXPECT_THAT(said, testing::Contains(
                              testing::AnyOf(HasSubstr("unreadable"), HasSubstr("not a"), HasSubstr("out of range"))));
        // The reply with build 1 and an unfit "active" shows why this matters: fields taken over
        // one by one would leave the new build behind in the record.
        EXPECT_EQ(ToJson(Data::game), ToJson(game));
    }
    // The replaced replies lasted for one request each, so this login gets sound ones and has to
    // succeed after all fourteen failures.
    Login::Instance->DoLogin(false, true);
    Settle();
    EXPECT_TRUE(Login::loggedIn);
    EXPECT_THAT(log.errors, testing::Each(Not(HasSubstr("EXCEPTION"))));
}

TEST_F(SignIn, TablesThatEndWithoutDataHoldTheStartUntilALaterGamesReplyFetchesThem) {
    standIn.Web().Misbehave("/tanks", WebFault::Refuse(500), 1);
    standIn.Web().Misbehave("/cards", WebFault::Replace(R"([{"id": 70000}])"), 1);
    // Seventeen cut replies use up the attempts of the skins. They also have to be spent by then,
    // as one left over would spoil the later pass and its count.
    standIn.Web().Misbehave("/skins", WebFault::CutShort(), 17);
    standIn.Web().Misbehave("/arenas", WebFault::Replace("<html>"), 1);
    Start();
    ASSERT_TRUE(RunUntil([&] { return WasPosted("Error: GetJSON - TypeName: skins - too many attempts"); }, 20'000));
    EXPECT_TRUE(WasPosted("500 Internal Server Error - GetJson @ tanks"));
    EXPECT_TRUE(WasPosted("no JSON, or not the whole of it - GetJson @ arenas"));
    // A reply that arrives but is no JSON ends the load at once, without using up the attempts.
    EXPECT_FALSE(WasPosted("arenas - too many attempts"));
    EXPECT_FALSE(AllLoaded());

    standIn.Web().ClearRequests();
    Login::ReLogin();
    ASSERT_TRUE(RunUntil(AllLoaded));
    // After the sign-in and the games request, just the four tables that failed are fetched; those
    // already loaded are left alone.
    EXPECT_THAT(Requests(), SizeIs(2 + 4));
    EXPECT_THAT(CardIO::data, Not(IsEmpty()));
}

TEST_F(SignIn, AnyLaterPassFetchesOnlyTheChangedTablesAndAnEmptyListKeepsTheOldOne) {
    StartAndLoad();
    standIn.Web().ClearRequests();
    const int32_t newVersion = Data::game.tk + 1;
    // Three numbers of the record go up by one, yet two table requests are expected below.
    ReplyWithGame("/a/games", {{"tk", newVersion}, {"sn", Data::game.sn + 1}, {"lp", Data::game.lp + 1}});
    // Given without a count, unlike the replies that are meant for a single request.
    standIn.Web().Misbehave("/skins", WebFault::Replace("[]"));

    Login::Instance->GetGame(false);
    Settle();

    // Asking for the game alone skips the sign-in, so one games request and two tables make three.
    EXPECT_THAT(Requests(), SizeIs(1 + 2));
    EXPECT_EQ(Data::game.tk, newVersion);
    // The new version is stored with the table, so that a later start can tell whether its file is
    // still current.
    EXPECT_EQ(LocalStore::GetInt("tanks"), newVersion);
    EXPECT_THAT(SkinIO::data, Not(IsEmpty()));
}

TEST_F(SignIn, ARefusedOrBrokenReplyLeavesTheRunningSessionsRecordAlone) {
    StartAndLoad();
    const Json user = ToJson(Data::user);
    // The three bodies are a refusal with a message, an empty reply, and JSON that breaks off
    // inside a string.
    for (const char* body : {R"({"msg": "Banned"})", "", R"({"pwg": "s3cret)"}) {
        standIn.Web().Misbehave("/a/login", WebFault::Replace(body), 1);
        Login::ReLogin();
        Settle();
        EXPECT_FALSE(Login::loggedIn);
        EXPECT_EQ(ToJson(Data::user), user);
    }
    // The one request is that of the first start: a sign-in that fails does not go on to the
    // games.
    EXPECT_THAT(Requests("/a/games"), SizeIs(1));
    EXPECT_TRUE(WasPosted("Banned"));
    EXPECT_FALSE(WasPosted("s3cret"));
    // The broken reply carries a password, so a complaint about it must not quote the text that it
    // could not read.
    EXPECT_THAT(log.lines, testing::Each(Not(HasSubstr("s3cret"))));
}

TEST_F(SignIn, AShortPauseRepeatsOnlyTheGamesRequestAndALongOneSignsInAgain) {
    StartAndLoad();
    // Cleared by hand, so that the check below shows the games reply alone setting it again.
    Login::loggedIn = false;
    // 990 seconds, or 16.5 minutes, still count as a short pause; the 1000 seconds further down
    // count as a long one.
    PauseFor(990);
    EXPECT_THAT(Requests("/logout"), SizeIs(1));
    EXPECT_THAT(Requests("/a/login"), SizeIs(1));
    EXPECT_EQ(Requests("/a/games").at(1).Text("relogin"), "True");
    EXPECT_TRUE(Login::loggedIn && Login::validSession);

    PauseFor(1000);
    // More than 25 minutes have passed by now, and without an account the code refresh is waited for in vain.
    RunWithNetwork(10'100);
    EXPECT_EQ(Requests("/a/login").at(1).Text("relogin"), "1");

    // The counter lets one pause go by unhandled: no third logout is sent, the analytics session
    // stays open, and the count is back at 0 afterwards.
    Login::ignoreOnApplicationPause = 1;
    PauseFor(1);
    EXPECT_THAT(Requests("/logout"), SizeIs(2));
    EXPECT_TRUE(Analytics::HasSession());
    EXPECT_EQ(Login::ignoreOnApplicationPause, 0);
}

TEST_F(SignIn, TheDailyResetAsksAgainUntilTheNewDayHasBegunAlsoAfterABrokenReply) {
    StartAndLoad();
    const int32_t today = Data::game.gm;
    // An entry from the old day, which the reset has to clear.
    MyCardIO::data.cardInShop = {3};
    ReplyWithGame("/a/games", {{"secToReset", 2}});
    // The replies to this path are used in the order they are set up: first an unreadable one,
    // then one still of the old day, then the new day.
    standIn.Web().Misbehave("/gameInShop", WebFault::Replace("<html>busy</html>"), 1);
    ReplyWithGame("/gameInShop", {});
    ReplyWithGame("/gameInShop", {{"gm", today + 1}, {"cardInShop", Json::List{42}}, {"secToReset", 86400}});
    Login::ReLogin();

    // The reset is due after 2 seconds, so nothing may be sent at 1.9; the next 0.3 seconds carry
    // the time past it.
    RunWithNetwork(1900);
    EXPECT_THAT(Requests("/gameInShop"), IsEmpty());
    RunWithNetwork(300);
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("/gameInShop is unreadable")));
    EXPECT_TRUE(WasPosted("MidnightShopReset out of Sync"));
    ASSERT_TRUE(RunUntil([&] { return Data::game.gm == today + 1; }, 10'000));

    EXPECT_THAT(Data::game.cardInShop, testing::ElementsAre(42));
    // The player's own record has to move to the new day together with the game record, or its old
    // shop entries would count for the new shop.
    EXPECT_EQ(MyCardIO::data.gm, today + 1);
    EXPECT_THAT(MyCardIO::data.cardInShop, IsEmpty());
    RunWithNetwork(10'000);
    // Three requests match the three replies. The last one put the next reset 86400 seconds away,
    // a whole day, so ten more seconds bring no fourth.
    EXPECT_THAT(Requests("/gameInShop"), SizeIs(3));
}

TEST_F(SignIn, AGameServicesAccountJoinsTheFormAndItsCodeIsRefreshedAfter25Minutes) {
    settings::servicesAccount.value = "Ada";
    StartAndLoad();
    // One minute past the 25 after which the code is renewed.
    Clock::Advance(26 * 60'000);
    Login::ReLogin();
    Settle();

    const auto requests = Requests("/a/login");
    ASSERT_THAT(requests, SizeIs(2));
    for (const auto& request : requests) {
        // Without an account the first test expects 1 here, so the account adds the bit of value
        // 2.
        EXPECT_EQ(request.Text("social_bit"), "3");
        EXPECT_EQ(request.Text("username"), "Ada");
        EXPECT_TRUE(request.Has("google_id") && request.Has("google_id_token"));
    }
    EXPECT_NE(requests[0].Text("google_server_auth_token"), requests[1].Text("google_server_auth_token"));
}

TEST_F(SignIn, ASlowGameServiceIsWaitedFor30SecondsAndItsLateAnswerStartsARelogin) {
    // It is static because a member function of a local struct cannot reach the ordinary variables
    // of the test around it.
    static std::function<void(bool)> pendingAnswer;
    struct SlowServices : GameServices {
        void Authenticate(std::function<void(bool)> answer) override { pendingAnswer = std::move(answer); }
    };
    Start();
    // Installed right after the start, so that the login asks this service, which keeps the
    // callback and gives no answer.
    GameServices::Install(std::make_unique<SlowServices>());
    // Just short of the 30 seconds, when not even the sign-in may have been sent; after that the
    // start goes on without the answer.
    RunWithNetwork(29'900);
    EXPECT_THAT(Requests(), IsEmpty());
    ASSERT_TRUE(RunUntil(AllLoaded));

    // The static is emptied before the callback runs, so nothing of this client stays behind in it
    // when the test ends.
    std::exchange(pendingAnswer, nullptr)(true);
    Settle();
    EXPECT_TRUE(WasPosted("[Android Login Fallback] Login timed out! Result? [True]"));
    EXPECT_EQ(Requests("/a/login").at(1).Text("relogin"), "1");
}

}  // namespace
}  // namespace hb
