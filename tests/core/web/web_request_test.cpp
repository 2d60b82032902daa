#include "core/web/web_request.h"

#include "tests/core/signed_in_fixture.h"

namespace hb {
namespace {

using standin::WebFault;
using testing::ElementsAre;
using testing::SizeIs;

struct WebRequests : SignedInFixture {
    void SetUp() override { StartAndLoad(); }

    /// Runs a request for "/tanks" to its end, and notes the time between its sends to the nearest frame.
    WebReply Run(WebRequest request) {
        // The callback refers to this local, so the request has to end while Run is still waiting
        // for it. The first interval is counted from here, the others from the previous send.
        int64_t last = Clock::Milliseconds();
        request.onResend = [&](int) {
            waits.push_back(Clock::Milliseconds() - std::exchange(last, Clock::Milliseconds()));
        };
        const Task<WebReply> task = Post(request);
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }, 60'000));
        return task.Result();
    }
    // A wait can only end on a frame, so it may run up to two steps late but never early.
    static auto About(int64_t milliseconds) {
        return testing::AllOf(testing::Ge(milliseconds), testing::Le(milliseconds + 2 * kFixedStepMilliseconds));
    }

    std::vector<int64_t> waits;
};

TEST_F(WebRequests, IncompleteRepliesAreAskedFor17TimesAtGrowingIntervals) {
    standIn.Web().ClearRequests();
    // The first eight replies lack a length and the rest are cut short; both kinds count towards
    // the same limit. 17 sends leave 16 waits, growing evenly by 123 ms from 2 * 123 = 246 to 17 *
    // 123 = 2091.
    standIn.Web().Misbehave("/tanks", WebFault::NoLength(), 8);
    standIn.Web().Misbehave("/tanks", WebFault::CutShort());

    EXPECT_EQ(Run(WebRequest::ToGameApi("/tanks")).outcome, WebReply::Outcome::TooManyAttempts);
    EXPECT_THAT(Requests(), SizeIs(17));
    ASSERT_THAT(waits, SizeIs(16));
    EXPECT_THAT(waits.front(), About(246));
    EXPECT_THAT(waits.back(), About(2091));
}

TEST_F(WebRequests, ATransportErrorEndsTheRequestUnlessTheCallerAsksToResend) {
    standIn.Web().Misbehave("/tanks", WebFault::Refuse(401), 1);
    EXPECT_EQ(Run(WebRequest::ToGameApi("/tanks")).error, "401 Unauthorized");
    EXPECT_THAT(waits, SizeIs(0));

    standIn.Web().Misbehave("/tanks", WebFault::Refuse(503), 2);
    int errors = 0;
    WebRequest request = WebRequest::ToGameApi("/tanks", {}, {.stepMs = 606, .firstWaitSteps = 1});
    // Setting this callback is what asks for another send after an error. Two refusals cause waits
    // of 606 and 2 * 606 = 1212 ms, and the third send succeeds.
    request.resendAfterError = [&](const std::string&) { ++errors; };
    EXPECT_TRUE(Run(request).IsComplete());
    EXPECT_EQ(errors, 2);
    EXPECT_THAT(waits, ElementsAre(About(606), About(1212)));
}

TEST_F(WebRequests, AWholeReplyThatRefusesIsNotSentAgainAndKeepsTheServersWords) {
    standIn.Web().Misbehave("/tanks", WebFault{WebFault::Kind::Reply, 400, R"({"msg": "No."})"}, 1);
    WebRequest request = WebRequest::ToGameApi("/tanks");
    // Even with this callback set, the refusal with its JSON body ends the request after one send.
    request.resendAfterError = [](const std::string&) {};
    standIn.Web().ClearRequests();
    const WebReply reply = Run(request);
    EXPECT_TRUE(reply.IsTransportError());
    EXPECT_TRUE(reply.refused);
    EXPECT_EQ(reply.error, "400 Bad Request");
    EXPECT_EQ(reply.text, R"({"msg": "No."})");
    EXPECT_THAT(Requests(), SizeIs(1));
}

// The path is taken by value because the coroutine still needs it after the caller's loop has
// moved on. The list must outlive the coroutine.
Task<> NoteOutcome(std::string path, std::vector<std::string>* outcomes) {
    const WebReply reply = co_await Post(WebRequest::ToGameApi(path));
    outcomes->push_back(path + " " + reply.error);
}

TEST_F(WebRequests, RepliesAreDeliveredInOrderAndAStalledOneHoldsTheRestOnlyUntilItsTimeOut) {
    standIn.Web().Misbehave("/tanks", WebFault::Stall());
    std::vector<std::string> outcomes;
    for (const char* path : {"/tanks", "/skins", "/cards"}) NoteOutcome(path, &outcomes);

    // One request left in flight means that the other two replies have arrived and are being held
    // behind the stalled one.
    ASSERT_TRUE(RunUntil([] { return HttpClient::InFlight() == 1; }));
    RunFor(HttpRequest::kDefaultTimeoutMs - 100);
    EXPECT_THAT(outcomes, SizeIs(0));
    RunFor(200);
    EXPECT_THAT(outcomes, ElementsAre("/tanks Request timed out", "/skins ", "/cards "));
}

TEST_F(WebRequests, TheFacadePostsWarningsAndErrorsAndReportsItsOwnFailuresOnlyLocally) {
    log.lines.clear();
    Debug::Log("local only");
    Debug::LogError("a & b");
    Settle();
    // Of the two calls only the error reaches the endpoint, and without a credential although the
    // client is signed in.
    const auto posts = standIn.Debug().Requests("/debug");
    ASSERT_THAT(posts, SizeIs(1));
    EXPECT_EQ(posts[0].authorization, "");
    EXPECT_EQ(posts[0].Text("type"), "Error");
    EXPECT_EQ(posts[0].Text("message"), "a & b");
    EXPECT_EQ(posts[0].Text("battle_id"), "notassigned");
    EXPECT_NEAR(posts[0].Number<double>("remoteDate"), (Clock::UnixSeconds() + Clock::UtcOffsetSeconds()) * 1000, 200);
    EXPECT_THAT(log.lines, testing::Contains("local only"));

    // With the endpoint gone, the failure to send is logged once locally and not posted itself,
    // which would cause another failure.
    standIn.Debug().Stop();
    Debug::LogWarning("lost");
    Settle();
    EXPECT_THAT(log.lines, testing::Contains(testing::EndsWith(" - DebugNet.Send()")).Times(1));
    EXPECT_THAT(posted, ElementsAre("a & b", "lost"));
}

}  // namespace
}  // namespace hb
