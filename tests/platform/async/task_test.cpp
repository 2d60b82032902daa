/*
 * Checks how coroutine tasks finish, fail, are cancelled and wait for time or a permit.
 * Continuations run with the frame loop, so a test sets something off, runs frames and then looks
 * at the outcome.
 */
#include "platform/async/task.h"

#include <gmock/gmock.h>

#include "platform/async/semaphore.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace hb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The held pointer lives in the coroutine's frame, so its use count tells whether that frame has
// been freed.
Task<int> Doubled(Task<int> input, std::shared_ptr<int> /*held*/ = {}) { co_return 2 * co_await input; }

Task<int> Failing() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

TEST(Tasks, AContinuationIsPostedAndAChainFinishesInOneFrame) {
    const CompletionSource<int> source;
    const Task<int> chain = Doubled(Doubled(source.GetTask()));
    // 3 doubled twice is 12; the refused 4 would have given 16.
    source.SetResult(3);
    EXPECT_FALSE(source.SetResult(4));
    EXPECT_FALSE(chain.IsDone());
    RunFrames();
    EXPECT_EQ(chain.Result(), 12);
}

TEST(Tasks, AFailureIsLoggedOnceAtTheEndOfItsChain) {
    const LogCapture log;
    Doubled(Doubled(Failing()));
    RunFrames(2);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("broken")));
}

TEST(Tasks, CancellingOrAbandoningEndsTheWaitersQuietlyAndFreesThem) {
    const LogCapture log;
    const auto held = std::make_shared<int>();
    // The source is a temporary that is gone after this statement, so no result can come.
    const Task<int> abandoned = Doubled(CompletionSource<int>().GetTask(), held);

    const CompletionSource<int> source;
    Task<int> cancelled = Doubled(source.GetTask(), held);
    const Task<int> follower = Doubled(cancelled, held);
    cancelled.Cancel();
    source.SetResult(1);
    RunFrames();

    EXPECT_THROW(abandoned.Result(), TaskCancelled);
    EXPECT_THROW(follower.Result(), TaskCancelled);
    // The three tasks still exist here, so a count of 1 means their coroutine frames are gone.
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST(Tasks, DelaysCountRealTimeAndATimedOutWaitTakesNoPermit) {
    Time::SetScale(0);
    Semaphore semaphore;
    const Task<> delay = Delay(100);
    const Task<bool> impatient = semaphore.Wait(100);
    const Task<bool> patient = semaphore.Wait();
    RunFor(99);
    EXPECT_FALSE(delay.IsDone());
    RunFor(1);
    EXPECT_TRUE(delay.IsDone());

    // One of two permits goes to the patient waiter; the 1 left shows that the timed-out one took
    // none.
    semaphore.Release(2);
    EXPECT_FALSE(impatient.Result());
    EXPECT_TRUE(patient.Result());
    EXPECT_EQ(semaphore.CurrentCount(), 1);
}

}  // namespace
}  // namespace hb
