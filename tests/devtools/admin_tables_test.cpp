#include "devtools/admin/admin_tables.h"

#include <gmock/gmock.h>

#include "core/data/data.h"
#include "core/logging/debug.h"
#include "core/web/async.h"
#include "core/web/web_request.h"
#include "devtools/admin/admin_login.h"
#include "devtools/admin/admin_paths.h"
#include "platform/io/records.h"
#include "platform/text/text.h"
#include "standin/stand_in.h"
#include "tests/support/log_capture.h"
#include "tests/support/network_frames.h"
#include "tests/support/temp_data_folder.h"

namespace hb {
namespace {

using standin::WebFault;
using testing::HasSubstr;
using testing::SizeIs;

/// The administrator's loaders against the stand-in's administrator API, signed in.
class AdminTables : public testing::Test {
protected:
    AdminTables() {
        Debug::auditorUrl.clear();
        FrameLoop::Subscribe(FramePhase::Io, [this] { standIn.Pump(); });
        SceneObject::Create("Queue")->AddComponent<Async>();
        AdminLogin::url = "http://127.0.0.1:" + std::to_string(standIn.BoundPorts().admin);
        HttpForm form;
        form.Add("email", "a@example.org").Add("password", "open sesame").Add("device_id", "desk");
        const Task<WebReply> reply = Post(WebRequest::To(AdminLogin::url + "/loginn", std::move(form)));
        EXPECT_TRUE(RunUntil([&] { return reply.IsDone(); }));
        // The user part is the same device id that was sent in the form, and the password part is
        // the pwg value of the reply.
        AdminLogin::authorization =
            "Basic " + ToBase64("desk:" + ReadJson<DataUser>(Json::Parse(reply.Result().text)).pwg);
        io = SceneObject::Create("IO");
        // Kept inactive so that the first loader added does not start before Load switches the
        // object on.
        io->SetActive(false);
    }
    ~AdminTables() override {
        FrameLoop::Shutdown();
        AdminLogin::authorization.clear();
    }

    /// Activates the loader and runs until its ready signal is set, as the sign-in waits for it.
    template <class Loader>
    Ref<Loader> Load() {
        const Ref<Loader> loader = io->AddComponent<Loader>();
        io->SetActive(true);
        // Signal is taken after activation without risk of missing the result, since a light that
        // was set early keeps it for the next Signal.
        const Task<Ref<JSONComponent>> signalled = loader->FinishLight.Signal();
        EXPECT_TRUE(RunUntil([&] { return signalled.IsDone(); }, 60'000));
        return loader;
    }
    size_t Warnings(const std::string& part) const {
        return std::ranges::count_if(log.lines, [&](const std::string& line) { return line.find(part) != line.npos; });
    }

    TempDataFolder folder;
    LogCapture log;
    standin::StandIn standIn{{.stateDir = folder.path, .admin = {"a@example.org", "open sesame", true}}};
    Ref<SceneObject> io;
};

TEST_F(AdminTables, AskTheirOwnPathsWithTheAdministratorsCredential) {
    // Without an explicit type name the path comes from the row type: "Data" is dropped, the first
    // letter lowered and an "s" added.
    EXPECT_EQ(AdminGetJSON<std::vector<DataShop>>::DerivedTypeName(), "shops");
    EXPECT_EQ(AdminGetJSON<std::vector<DataLevelTank>>::DerivedTypeName(), "levelTanks");

    // Emptied first, so that rows found afterwards can only come from this download.
    AdminSkinIO::data.clear();
    EXPECT_TRUE(Load<AdminSkinIO>()->IsReady());
    EXPECT_EQ(AdminSkinIO::typeName, "/app/skins");
    EXPECT_FALSE(AdminSkinIO::data.empty());
    const auto asked = standIn.Admin().Requests("/app/skins");
    ASSERT_THAT(asked, SizeIs(1));
    EXPECT_EQ(asked[0].Text("cache"), "-1");
    EXPECT_TRUE(Load<AdminLevelTankIO>()->IsReady());
    EXPECT_THAT(standIn.Admin().Requests("/levelTanks"), SizeIs(1)) << "a derived name is joined with a slash";
}

TEST_F(AdminTables, AnEmptyListKeepsTheTableAndStillReleasesTheWait) {
    // The preset row shows the rule: an empty reply does not overwrite the table, yet the loader
    // counts as ready.
    AdminArenaIO::data = {DataArena{.id = 7}};
    standIn.Admin().Misbehave("/arenas", WebFault::Replace("[]"));
    const Ref<AdminArenaIO> loader = Load<AdminArenaIO>();
    EXPECT_TRUE(loader->IsReady());
    ASSERT_THAT(AdminArenaIO::data, SizeIs(1));
    EXPECT_EQ(AdminArenaIO::data[0].id, 7);
}

TEST_F(AdminTables, AnIncompleteReplyIsAskedForAgainWithOneWarning) {
    standIn.Admin().Misbehave("/app/tanks", WebFault::NoLength(), 1);
    EXPECT_TRUE(Load<AdminTankIO>()->IsReady());
    EXPECT_FALSE(AdminTankIO::data.empty());
    // One faulty reply gives one warning, and it names the attempt that is about to follow, the
    // second.
    EXPECT_EQ(Warnings("GetJSON / content-length - TypeName: /app/tanks - attempt: 2"), 1U);
}

TEST_F(AdminTables, AnErrorStatusNeverCountsAndAGivenUpTableSaysSo) {
    AdminCardIO::data.clear();
    // An error page with a matching length is no table.
    standIn.Admin().Misbehave("/app/cards", WebFault::Refuse(500));
    const Ref<AdminCardIO> loader = Load<AdminCardIO>();
    EXPECT_TRUE(loader->Failed());
    EXPECT_TRUE(AdminCardIO::data.empty());
    // A 500 is retried until the limit is reached, with one warning per send; a table that was
    // given up stays empty.
    EXPECT_THAT(standIn.Admin().Requests("/app/cards"), SizeIs(AdminTableLoader::kMaxSends));
    EXPECT_EQ(Warnings(" - GetJson @ /app/cards"), size_t{AdminTableLoader::kMaxSends});

    // Shown again, the loader downloads anew.
    standIn.Admin().Behave();
    // Switching the object off and on restarts the same component, which has to shed its failed
    // state and end up ready.
    io->SetActive(false);
    io->SetActive(true);
    EXPECT_TRUE(RunUntil([&] { return loader->IsReady(); }));
    EXPECT_FALSE(AdminCardIO::data.empty());
}

TEST_F(AdminTables, ARefusalFailsTheLoaderAtOnce) {
    standIn.Admin().Misbehave("/app/cards", WebFault::Refuse(403));
    const Ref<AdminCardIO> loader = Load<AdminCardIO>();
    EXPECT_TRUE(loader->Failed());
    // In contrast to a 500, a 403 is final: one send, no retry, and an error in the log instead of
    // warnings.
    EXPECT_THAT(standIn.Admin().Requests("/app/cards"), SizeIs(1));
    EXPECT_THAT(log.errors, testing::Contains(HasSubstr("403 Forbidden - GetJson @ /app/cards")));
}

TEST_F(AdminTables, AnUnreadableReplyFailsTheLoaderInsteadOfHangingTheSignIn) {
    standIn.Admin().Misbehave("/app/palettes", WebFault::Replace("{not json"));
    const Ref<AdminPaletteIO> loader = Load<AdminPaletteIO>();
    // Load has already returned here, so the light was set although parsing failed; otherwise the
    // wait would have run into its limit.
    EXPECT_TRUE(loader->Failed());
    EXPECT_THAT(log.errors, testing::Contains(HasSubstr("GetJson @ /app/palettes - unreadable reply")));
}

TEST(AdminLevelTables, ShareTheGuardedLookups) {
    AdminLevelPlayerIO::data.clear();
    // An empty table gives rank 1, an empty bar and a blank next row instead of reading out of
    // range.
    EXPECT_EQ(AdminLevelPlayerIO::RankFromXp(500), 1);
    EXPECT_EQ(AdminLevelPlayerIO::FillrateFromXp(500), 0);
    EXPECT_EQ(AdminLevelPlayerIO::DataFromXpNext(500).xp, 0U);
    AdminLevelPlayerIO::data = {{.rank = 1, .xp = 0, .xps = 100}, {.rank = 2, .xp = 100}, {.rank = 3, .xp = 300}};
    // The threshold itself still belongs to the lower rank, so rank 2 begins at 101.
    EXPECT_EQ(AdminLevelPlayerIO::RankFromXp(100), 1);
    EXPECT_EQ(AdminLevelPlayerIO::RankFromXp(101), 2);
    // The bar is the plain share here: 50 / 100 = 0.5.
    EXPECT_FLOAT_EQ(AdminLevelPlayerIO::FillrateFromXp(50), 0.5F);
    AdminLevelTankIO::data = {{.xp = 0, .xps = 0}};
    EXPECT_EQ(AdminLevelTankIO::FillrateFromXp(10), 0) << "a single row and a zero step divide nothing";
    AdminLevelCardIO::data = {{.count = 5}, {.count = 10}, {.count = 20}};
    // The first count is left out of the sums: 0, 10, 10 + 20 = 30.
    EXPECT_THAT(ladder::TierSteps(AdminLevelCardIO::data), testing::ElementsAre(0, 10, 30));
}

TEST(AdminPaths, KeysAreOneSegmentAndNamesStayInTheirFolder) {
    EXPECT_EQ(admin::PathSegment("abc"), "abc");
    // Slashes and the question mark are escaped, so the dots inside cannot act as a folder step. A
    // key that is empty or only one or two dots has no such form and is refused.
    EXPECT_EQ(admin::PathSegment("a/../b?c"), "a%2F..%2Fb%3Fc");
    for (const char* refused : {"", ".", ".."}) EXPECT_EQ(admin::PathSegment(refused), std::nullopt) << refused;
    EXPECT_EQ(admin::ResourceIn("Tanks/", "Tank01"), "Tanks/Tank01");
    // Refused are an empty name, a step upwards at either end, a leading slash, an empty segment
    // and a backslash.
    for (const char* refused : {"", "../UI/Panel", "/Tank01", "a//b", "Tank01/..", "a\\b"}) {
        EXPECT_EQ(admin::ResourceIn("Tanks/", refused), std::nullopt) << refused;
    }
}

}  // namespace
}  // namespace hb
