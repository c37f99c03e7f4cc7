/*
 * Checks the frame on which time, frame and predicate waits finish, and how a cancellation token
 * ends them. Frames are run by hand with a fixed step, so a duration turns into an exact frame
 * count. Most tests start a wait or a small coroutine around one, run frames up to just before the
 * expected end, and then run the deciding frame. The cancellation tests replace that last frame
 * with a call to Cancel and look at the state straight after it.
 */
#include "platform/tasks/Waits.h"

#include "TaskTestSupport.h"
#include "platform/engine/core/Time.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/OperationCanceledException.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using tasks::Task;
using tasks::TaskStatus;
using taskstest::TasksTest;

class WaitsTest : public TasksTest {
protected:
    void SetUp() override {
        TasksTest::SetUp();
        // With 0.1 s per frame, a 500 ms delay takes five frames at time scale 1.
        SetStep(0.1f);
    }
};

TEST_F(WaitsTest, DelayFollowsTheTimeScaleUnlessIgnored) {
    struct Case {
        float timeScale;
        bool ignoreTimeScale;
        int framesUntilDone;  // of 0.1 s each; 0: never
    };
    // Scaled time per frame decides the count. At scale 0.5 a frame adds 0.05 s, so 0.5 s takes 10
    // frames; at scale 2 it adds 0.2 s, so 2.5 frames round up to 3. Ignoring the scale gives 5 in
    // both such rows, even at scale 0.
    const Case cases[] = {
        {1.0f, false, 5}, {0.5f, false, 10}, {2.0f, false, 3},
        {0.0f, false, 0}, {0.5f, true, 5},   {0.0f, true, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "scale " << c.timeScale << ", ignore " << c.ignoreTimeScale);
        engine::Time::SetTimeScale(c.timeScale);
        auto delay = tasks::Delay(500, c.ignoreTimeScale);
        if (c.framesUntilDone == 0) {
            // Fifty frames are 5 s of unscaled time, ten times the delay, so a wait that wrongly
            // ignored the zero scale would show up here.
            RunFrames(50);
            EXPECT_FALSE(delay.IsCompleted());
            continue;
        }
        // Stopping one frame short catches a delay that ends early; the single frame after it
        // catches one that ends late.
        RunFrames(c.framesUntilDone - 1);
        EXPECT_FALSE(delay.IsCompleted());
        RunFrames(1);
        EXPECT_EQ(delay.Status(), TaskStatus::Succeeded);
    }
}

TEST_F(WaitsTest, DelayWaitingAtTimeScaleZeroResumesWhenTimeMovesAgain) {
    engine::Time::SetTimeScale(0.0f);
    auto delay = tasks::Delay(200);
    RunFrames(10);
    EXPECT_FALSE(delay.IsCompleted());
    engine::Time::SetTimeScale(1.0f);
    RunFrames(2);
    EXPECT_TRUE(delay.IsCompleted());
}

TEST_F(WaitsTest, DelayFrameCompletesInTheUpdateOfFrameStartPlusCount) {
    for (const int frames : {1, 2, 5}) {
        SCOPED_TRACE(frames);
        const int start = engine::Time::frameCount();
        int completedIn = -1;
        auto waiting = [&]() -> Task<void> {
            co_await tasks::DelayFrame(frames);
            completedIn = engine::Time::frameCount();
        };
        auto task = waiting();
        // For a count of 1 this runs no frame at all, so the check below also shows that the wait
        // does not finish on the spot.
        RunFrames(frames - 1);
        EXPECT_FALSE(task.IsCompleted());
        RunFrames(1);
        EXPECT_EQ(completedIn, start + frames);
    }
}

TEST_F(WaitsTest, WaitsStartedInsideAnUpdatePassCountFromThatFrame) {
    std::vector<int> frames;
    auto steps = [&]() -> Task<void> {
        co_await tasks::Yield();
        frames.push_back(engine::Time::frameCount());
        co_await tasks::Yield();
        frames.push_back(engine::Time::frameCount());
        co_await tasks::DelayFrame(2);
        frames.push_back(engine::Time::frameCount());
    };
    const int start = engine::Time::frameCount();
    auto task = steps();
    RunFrames(5);
    // Each wait counts from the frame in which the previous one resumed: one frame, one more, then
    // two, which gives offsets 1, 2 and 4. Counting from the frame after the resume would shift
    // the later entries.
    EXPECT_EQ(frames, (std::vector<int>{start + 1, start + 2, start + 4}));
}

TEST_F(WaitsTest, ZeroWaitsCompleteAtOnceAndNegativeOnesAreRejected) {
    EXPECT_TRUE(tasks::Delay(0).IsCompleted());
    EXPECT_TRUE(tasks::DelayFrame(0).IsCompleted());
    EXPECT_THROW(tasks::Delay(-1).Forget(), std::invalid_argument);
    EXPECT_THROW(tasks::DelayFrame(-1).Forget(), std::invalid_argument);
}

TEST_F(WaitsTest, WaitUntilAndWaitWhileFollowTheirPredicate) {
    bool flag = false;
    auto until = tasks::WaitUntil([&] { return flag; });
    auto whileNot = tasks::WaitWhile([&] { return !flag; });
    RunFrames(3);
    EXPECT_FALSE(until.IsCompleted());
    EXPECT_FALSE(whileNot.IsCompleted());
    flag = true;
    // Changing the flag completes nothing by itself; the predicates are read again when the next
    // frame runs.
    EXPECT_FALSE(until.IsCompleted());
    RunFrames(1);
    EXPECT_TRUE(until.IsCompleted());
    EXPECT_TRUE(whileNot.IsCompleted());
}

// A wait queued by a continuation during the pass waits for the next pass, so a loop over an
// already true condition still gives the frame back once per round.
TEST_F(WaitsTest, WaitUntilQueuedDuringAPassIsCheckedInTheNextOne) {
    int rounds = 0;
    auto loop = [&]() -> Task<void> {
        for (int i = 0; i < 10; ++i) {
            co_await tasks::WaitUntil([] { return true; });
            ++rounds;
        }
    };
    auto task = loop();
    RunFrames(1);
    EXPECT_EQ(rounds, 1);
    RunFrames(1);
    EXPECT_EQ(rounds, 2);
}

TEST_F(WaitsTest, ThrowingPredicateFaultsTheWait) {
    // The exception does not escape from RunFrames. It is kept in the wait's task, which becomes
    // Faulted, and GetResult throws it again.
    auto wait = tasks::WaitUntil([]() -> bool { throw std::runtime_error("bad predicate"); });
    RunFrames(1);
    EXPECT_EQ(wait.Status(), TaskStatus::Faulted);
    EXPECT_THROW(wait.GetResult(), std::runtime_error);
}

using WaitCancellationTest = WaitsTest;

TEST_F(WaitCancellationTest, TokenCanceledBeforehandGivesACanceledWait) {
    tasks::CancellationTokenSource source;
    source.Cancel();
    const auto token = source.Token();
    // No frame runs in this test, so the status must already be Canceled when the call returns.
    EXPECT_EQ(tasks::Delay(500, false, token).Status(), TaskStatus::Canceled);
    EXPECT_EQ(tasks::DelayFrame(3, token).Status(), TaskStatus::Canceled);
    EXPECT_EQ(tasks::WaitUntil([] { return false; }, token).Status(), TaskStatus::Canceled);
}

TEST_F(WaitCancellationTest, CancelDuringADelayEndsTheAwaiterInsideCancel) {
    tasks::CancellationTokenSource source;
    bool canceled = false;
    bool completed = false;
    auto waiting = [&]() -> Task<void> {
        try {
            // 10000 ms is 100 frames here, so the delay is far from finished when Cancel is called
            // after 3.
            co_await tasks::Delay(10000, false, source.Token());
            completed = true;
        } catch (const tasks::OperationCanceledException&) {
            canceled = true;
        }
    };
    auto task = waiting();
    RunFrames(3);
    EXPECT_FALSE(canceled);
    source.Cancel();
    EXPECT_TRUE(canceled);
    // The coroutine caught the exception and ran to its end, so its task completes before Cancel
    // returns.
    EXPECT_TRUE(task.IsCompleted());
    // These 200 frames go well past the delay's original end, to show that it does not resume the
    // coroutine a second time.
    RunFrames(200);
    EXPECT_FALSE(completed);
}

TEST_F(WaitCancellationTest, UncaughtCancellationEndsTheAwaitingTaskCanceled) {
    tasks::CancellationTokenSource source;
    auto waiting = [&]() -> Task<void> { co_await tasks::DelayFrame(100, source.Token()); };
    auto task = waiting();
    RunFrames(1);
    source.Cancel();
    // The cancellation exception leaves the coroutine uncaught, and the task reports Canceled
    // rather than Faulted.
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
}

}  // namespace
