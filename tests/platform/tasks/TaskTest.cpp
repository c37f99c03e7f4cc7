#include "platform/tasks/Task.h"

#include "TaskTestSupport.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/OperationCanceledException.h"
#include "platform/tasks/Waits.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using tasks::Task;
using tasks::TaskStatus;
using taskstest::TasksTest;

Task<int> Immediate(int value) { co_return value; }

Task<int> Fails(bool afterAFrame) {
    if (afterAFrame) co_await tasks::Yield();
    throw std::runtime_error("boom");
}

Task<int> Forwards(Task<int> inner) { co_return co_await inner; }

Task<std::string> Catches(Task<int> inner) {
    try {
        co_await inner;
    } catch (const std::runtime_error& error) {
        co_return error.what();
    }
    co_return "nothing caught";
}

using TaskResultTest = TasksTest;

TEST_F(TaskResultTest, StartsAtOnceAndRunsToItsFirstSuspension) {
    bool started = false;
    bool resumed = false;
    auto body = [&]() -> Task<void> {
        started = true;
        co_await tasks::Yield();
        resumed = true;
    };
    auto task = body();
    EXPECT_TRUE(started);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    RunFrames(1);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

TEST_F(TaskResultTest, AwaitingAFinishedTaskContinuesSynchronously) {
    auto finished = Immediate(7);
    ASSERT_TRUE(finished.IsCompleted());
    int seen = 0;
    auto awaiting = [&]() -> Task<void> { seen = co_await finished; };
    auto task = awaiting();
    EXPECT_EQ(seen, 7);
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskResultTest, ExceptionReachesTheAwaiterThroughTwoLevels) {
    for (const bool afterAFrame : {false, true}) {
        SCOPED_TRACE(afterAFrame ? "fails after a frame" : "fails at once");
        auto outer = Catches(Forwards(Fails(afterAFrame)));
        RunFrames(2);
        ASSERT_TRUE(outer.IsCompleted());
        EXPECT_EQ(outer.GetResult(), "boom");
    }
}

// A finished coroutine's frame, with the parameters it holds, is gone before its awaiters
// continue: nothing it held outlives its last step.
TEST_F(TaskResultTest, FrameIsReleasedBeforeTheAwaiterContinues) {
    bool destroyed = false;
    bool destroyedWhenContinued = false;
    auto inner = [](std::shared_ptr<taskstest::Sentinel> /*held*/) -> Task<void> {
        co_await tasks::Yield();
    };
    auto outer = [&]() -> Task<void> {
        co_await inner(std::make_shared<taskstest::Sentinel>(destroyed));
        destroyedWhenContinued = destroyed;
    };
    auto task = outer();
    EXPECT_FALSE(destroyed);
    RunFrames(1);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(destroyedWhenContinued);
}

TEST_F(TaskResultTest, FaultedTaskRethrowsFromGetResult) {
    auto task = Fails(false);
    EXPECT_EQ(task.Status(), TaskStatus::Faulted);
    EXPECT_THROW(task.GetResult(), std::runtime_error);
}

TEST_F(TaskResultTest, EscapingCancellationEndsTheCoroutineCanceled) {
    tasks::CompletionSource<int> source;
    auto task = Forwards(source.Task());
    source.TrySetCanceled();
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    EXPECT_THROW(task.GetResult(), tasks::OperationCanceledException);
}

TEST_F(TaskResultTest, EveryAwaiterOfOneTaskGetsTheResult) {
    tasks::CompletionSource<std::string> source;
    auto shared = source.Task();
    auto first = [](Task<std::string> task) -> Task<std::string> { co_return co_await task; };
    auto a = first(shared);
    auto b = first(shared);
    source.TrySetResult("card");
    EXPECT_EQ(a.GetResult(), "card");
    EXPECT_EQ(b.GetResult(), "card");
    EXPECT_EQ(shared.GetResult(), "card");
}

TEST_F(TaskResultTest, ReadingAPendingOrEmptyTaskIsAUsageError) {
    tasks::CompletionSource<int> source;
    auto pending = source.Task();
    EXPECT_THROW(pending.GetResult(), std::logic_error);

    Task<int> empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_THROW(empty.IsCompleted(), std::logic_error);
    auto moved = std::move(pending);
    EXPECT_FALSE(pending.IsValid());
    EXPECT_TRUE(moved.IsValid());
}

using ForgetTest = TasksTest;

TEST_F(ForgetTest, LogsAFailureThatNobodyAwaits) {
    for (const bool afterAFrame : {false, true}) {
        SCOPED_TRACE(afterAFrame ? "fails after a frame" : "fails at once");
        Fails(afterAFrame).Forget();
        RunFrames(1);
        EXPECT_TRUE(LoggedException("boom"));
    }
}

TEST_F(ForgetTest, DoesNotLogACancellationOrASuccess) {
    tasks::CompletionSource<int> canceled;
    Forwards(canceled.Task()).Forget();
    canceled.TrySetCanceled();
    Immediate(1).Forget();
    RunFrames(1);
    EXPECT_FALSE(LoggedAnyException());
}

TEST_F(ForgetTest, AFailureNeverReadIsLoggedWhenTheTaskGoesAway) {
    { auto dropped = Fails(false); }
    EXPECT_TRUE(LoggedException("boom"));
}

TEST_F(ForgetTest, AFailureReadByAnAwaiterIsNotLoggedAgain) {
    {
        auto outer = Catches(Forwards(Fails(true)));
        RunFrames(1);
    }
    EXPECT_FALSE(LoggedAnyException());
}

}  // namespace
