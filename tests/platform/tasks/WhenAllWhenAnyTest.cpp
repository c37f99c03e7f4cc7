/*
 * Checks how several tasks combine into one: when the combined task finishes, which result or
 * index it gives, and which failure it reports. The helper coroutines finish or throw after a
 * chosen number of frames, which sets the finishing order, while completion sources let a test
 * settle a task by hand without running a frame. Inputs are listed in a different order from the
 * one they finish in, so argument order and finishing order cannot be confused.
 */
#include "platform/tasks/WhenAll.h"
#include "platform/tasks/WhenAny.h"

#include "TaskTestSupport.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/OperationCanceledException.h"
#include "platform/tasks/Waits.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using tasks::Task;
using tasks::TaskStatus;
using taskstest::TasksTest;

Task<int> ValueAfter(int frames, int value) {
    co_await tasks::DelayFrame(frames);
    co_return value;
}

// The message is taken by value because the coroutine reads it after suspending, when a caller's
// temporary would be gone.
Task<int> FailAfter(int frames, std::string message) {
    co_await tasks::DelayFrame(frames);
    throw std::runtime_error(message);
}

// GetResult rethrows the stored exception, and its text is returned. Exceptions not derived from
// std::runtime_error pass on to the test.
std::string MessageOf(const Task<int>& task) {
    try {
        task.GetResult();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

using WhenAllTest = TasksTest;

TEST_F(WhenAllTest, ResultsComeInArgumentOrderWhateverTheFinishingOrder) {
    auto all = tasks::WhenAll(
        std::vector<Task<int>>{ValueAfter(3, 10), ValueAfter(1, 20), ValueAfter(2, 30)});
    // By now the second and third tasks are done, in that order; the first needs the third frame.
    RunFrames(2);
    EXPECT_FALSE(all.IsCompleted());
    RunFrames(1);
    EXPECT_EQ(all.GetResult(), (std::vector<int>{10, 20, 30}));
}

TEST_F(WhenAllTest, VariadicFormsWaitForEveryTask) {
    tasks::CompletionSource<std::string> name;
    auto pair = tasks::WhenAll(ValueAfter(2, 5), name.Task());
    auto voids = tasks::WhenAll(tasks::DelayFrame(1), tasks::DelayFrame(2));
    RunFrames(2);
    EXPECT_TRUE(voids.IsCompleted());
    // The int half finished in this frame, but the pair still waits for the name.
    EXPECT_FALSE(pair.IsCompleted());
    name.TrySetResult("deck");
    // Setting the name was the last thing missing, so the tuple is ready without another frame.
    EXPECT_EQ(pair.GetResult(), std::make_tuple(5, std::string("deck")));
}

TEST_F(WhenAllTest, ReportsTheFirstFailureInArgumentOrderOnceAllSettled) {
    auto all = tasks::WhenAll(
        std::vector<Task<int>>{FailAfter(3, "late"), FailAfter(1, "early"), ValueAfter(2, 1)});
    RunFrames(2);
    // "early" has already failed after frame 1, yet the combined task waits for the others. Once
    // frame 3 settles them, "late" is reported because it stands first in the list, although it
    // failed last.
    EXPECT_FALSE(all.IsCompleted());
    RunFrames(1);
    ASSERT_EQ(all.Status(), TaskStatus::Faulted);
    auto awaiting = [&]() -> Task<std::string> {
        try {
            co_await all;
        } catch (const std::runtime_error& error) {
            co_return error.what();
        }
        co_return "";
    };
    EXPECT_EQ(awaiting().GetResult(), "late");
}

TEST_F(WhenAllTest, FailureOutranksCancellationAndEmptyCompletesAtOnce) {
    tasks::CompletionSource<void> canceled;
    canceled.TrySetCanceled();
    auto failing = []() -> Task<void> {
        throw std::runtime_error("x");
        // Not reached, but its presence makes the lambda a coroutine, so the throw ends up in the
        // task instead of leaving the call.
        co_return;
    };
    EXPECT_EQ(tasks::WhenAll(canceled.Task(), failing()).Status(), TaskStatus::Faulted);
    // A canceled input does not cut the wait short: the Yield is still open, so the result is
    // Pending.
    EXPECT_EQ(tasks::WhenAll(canceled.Task(), tasks::Yield()).Status(), TaskStatus::Pending);
    EXPECT_EQ(tasks::WhenAll(std::vector<Task<int>>{}).GetResult(), std::vector<int>{});
    RunFrames(1);
}

using WhenAnyTest = TasksTest;

TEST_F(WhenAnyTest, GivesTheIndexOfTheFirstToFinish) {
    // The tasks all return 0, so the 1 expected below can only be an index, not a task's value.
    auto any = tasks::WhenAny(
        std::vector<Task<int>>{ValueAfter(3, 0), ValueAfter(1, 0), ValueAfter(2, 0)});
    EXPECT_FALSE(any.IsCompleted());
    RunFrames(1);
    EXPECT_EQ(any.GetResult(), 1u);
}

TEST_F(WhenAnyTest, AlreadyFinishedTasksWinByLowestIndex) {
    tasks::CompletionSource<int> pending;
    tasks::CompletionSource<std::string> second;
    second.TrySetResult("b");
    tasks::CompletionSource<int> third;
    third.TrySetResult(3);
    auto any = tasks::WhenAny(pending.Task(), second.Task(), third.Task());
    // Two inputs are finished on entry, at indexes 1 and 2, and the lower one wins over the
    // pending index 0.
    EXPECT_EQ(any.GetResult(), 1u);
}

TEST_F(WhenAnyTest, EndsLikeAWinnerThatFailed) {
    tasks::CompletionSource<int> failing;
    tasks::CompletionSource<int> canceled;
    tasks::CompletionSource<int> later;
    auto failed = tasks::WhenAny(failing.Task(), later.Task());
    auto cancels = tasks::WhenAny(canceled.Task(), later.Task());
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("lost")));
    canceled.TrySetCanceled();
    EXPECT_EQ(failed.Status(), TaskStatus::Faulted);
    EXPECT_EQ(cancels.Status(), TaskStatus::Canceled);
    later.TrySetResult(1);
    // The loser finishing later must not change an outcome that is already settled.
    EXPECT_EQ(failed.Status(), TaskStatus::Faulted);
    // The original task keeps its exception, so it can still be read there after WhenAny has
    // ended.
    EXPECT_EQ(MessageOf(failing.Task()), "lost");
}

TEST_F(WhenAnyTest, EmptyListIsRejected) {
    EXPECT_THROW(tasks::WhenAny(std::vector<Task<int>>{}).Forget(), std::invalid_argument);
}

}  // namespace
