#include "platform/tasks/CompletionSource.h"

#include "TaskTestSupport.h"
#include "platform/tasks/OperationCanceledException.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

using tasks::CompletionSource;
using tasks::Task;
using tasks::TaskStatus;
using taskstest::TasksTest;

enum class Outcome { Result, Exception, Canceled };

bool Apply(const CompletionSource<int>& source, Outcome outcome, int value) {
    switch (outcome) {
        case Outcome::Result: return source.TrySetResult(value);
        case Outcome::Exception:
            return source.TrySetException(std::make_exception_ptr(std::runtime_error("late")));
        case Outcome::Canceled: return source.TrySetCanceled();
    }
    return false;
}

TaskStatus StatusOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::Result: return TaskStatus::Succeeded;
        case Outcome::Exception: return TaskStatus::Faulted;
        case Outcome::Canceled: return TaskStatus::Canceled;
    }
    return TaskStatus::Pending;
}

using CompletionSourceTest = TasksTest;

TEST_F(CompletionSourceTest, OnlyTheFirstTrySettlesTheTask) {
    const Outcome outcomes[] = {Outcome::Result, Outcome::Exception, Outcome::Canceled};
    for (const auto first : outcomes) {
        for (const auto second : outcomes) {
            SCOPED_TRACE(::testing::Message() << "first " << static_cast<int>(first) << ", second "
                                            << static_cast<int>(second));
            CompletionSource<int> source;
            auto task = source.Task();
            EXPECT_TRUE(Apply(source, first, 1));
            EXPECT_FALSE(Apply(source, second, 2));
            EXPECT_EQ(task.Status(), StatusOf(first));
            if (first == Outcome::Result) {
                EXPECT_EQ(task.GetResult(), 1);
            }
            if (first == Outcome::Exception) {
                EXPECT_THROW(task.GetResult(), std::runtime_error);
            }
        }
    }
}

TEST_F(CompletionSourceTest, AwaiterContinuesInsideTheSettingCall) {
    CompletionSource<int> source;
    std::optional<int> seen;
    auto awaiting = [&]() -> Task<void> { seen = co_await source.Task(); };
    auto task = awaiting();
    EXPECT_FALSE(seen);
    source.TrySetResult(42);
    EXPECT_EQ(seen, 42);
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(CompletionSourceTest, CancellationGivenAsExceptionCancels) {
    CompletionSource<void> source;
    source.TrySetException(std::make_exception_ptr(tasks::OperationCanceledException{}));
    EXPECT_EQ(source.Task().Status(), TaskStatus::Canceled);
}

TEST_F(CompletionSourceTest, CopiesCapturedByACallbackSettleTheSameTask) {
    CompletionSource<void> source;
    auto task = source.Task();
    auto callback = [source] { source.TrySetResult(); };
    callback();
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

// A source dropped unsettled can never finish its task: the coroutine awaiting it is destroyed
// (its locals with it) instead of being kept alive forever, and it never resumes.
TEST_F(CompletionSourceTest, DroppedSourceReleasesTheCoroutinesAwaitingIt) {
    bool resumed = false;
    auto waiting = [&resumed](Task<void> awaited, bool& destroyed) -> Task<void> {
        taskstest::Sentinel sentinel(destroyed);
        co_await awaited;
        resumed = true;
    };
    bool destroyed = false;
    auto source = std::make_unique<CompletionSource<void>>();
    auto task = waiting(source->Task(), destroyed);
    EXPECT_FALSE(destroyed);
    source.reset();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(task.Status(), TaskStatus::Pending);

    // Awaiting such a task later releases the new awaiter at once too.
    bool lateDestroyed = false;
    auto late = waiting(task, lateDestroyed);
    EXPECT_TRUE(lateDestroyed);
    EXPECT_EQ(late.Status(), TaskStatus::Pending);
    EXPECT_FALSE(resumed);
}

}  // namespace
