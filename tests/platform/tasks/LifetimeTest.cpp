#include "TaskTestSupport.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Clock.h"
#include "platform/engine/core/PlayerLoop.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using tasks::Task;
using tasks::TaskStatus;
using taskstest::TasksTest;

using LifetimeTest = TasksTest;

// Destroying the Application clears the player loop. Waits of that engine must neither resume
// in a later one nor leak: their coroutines are destroyed with the loop's hooks, while what they
// hold still stands (not at the process's exit, after the class-wide state they reach is gone).
TEST_F(LifetimeTest, WaitsOfAClearedLoopAreDroppedAndNewWaitsRunAgain) {
    bool destroyed = false;
    bool resumed = false;
    auto waiting = [&]() -> Task<void> {
        taskstest::Sentinel sentinel(destroyed);
        co_await tasks::Delay(100);
        resumed = true;
    };
    auto old = waiting();
    engine::PlayerLoop::Clear();
    EXPECT_TRUE(destroyed);
    RunFrames(30);
    EXPECT_FALSE(resumed);

    auto next = tasks::Yield();
    EXPECT_EQ(old.Status(), TaskStatus::Pending);
    RunFrames(1);
    EXPECT_TRUE(next.IsCompleted());
    EXPECT_FALSE(resumed);
}

TEST_F(LifetimeTest, AwaiterOfADroppedWaitIsReleasedUpTheChain) {
    bool innerDestroyed = false;
    bool outerDestroyed = false;
    auto inner = [&]() -> Task<int> {
        taskstest::Sentinel sentinel(innerDestroyed);
        co_await tasks::DelayFrame(10);
        co_return 1;
    };
    auto outer = [&]() -> Task<void> {
        taskstest::Sentinel sentinel(outerDestroyed);
        co_await inner();
    };
    auto task = outer();
    engine::PlayerLoop::Clear();
    EXPECT_TRUE(innerDestroyed);
    EXPECT_TRUE(outerDestroyed);
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
}

// The same through real engines: a task pending when its Application ends stays pending and
// its coroutine never runs inside the next Application.
TEST(ApplicationLifetimeTest, TaskPendingWhenTheApplicationEndsNeverResumesInTheNextOne) {
    engine::Log::SetDefaultSinkEnabled(false);
    auto clock = std::make_shared<engine::ManualClock>();
    bool destroyed = false;
    bool resumed = false;
    auto waiting = [&]() -> Task<void> {
        taskstest::Sentinel sentinel(destroyed);
        co_await tasks::Delay(500);
        resumed = true;
    };
    Task<void> old;
    {
        engine::Application first(clock);
        old = waiting();
        first.Frame(0.1f);
    }
    EXPECT_TRUE(destroyed);
    engine::Application second(clock);
    auto next = tasks::DelayFrame(1);
    for (int i = 0; i < 10; ++i) second.Frame(0.1f);
    EXPECT_TRUE(next.IsCompleted());
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(old.Status(), TaskStatus::Pending);
}

// A coroutine destroyed with the loop may start another wait on its way out (a guard that
// awaits nothing, a destructor that schedules): that wait goes with the same clearing.
TEST_F(LifetimeTest, AWaitQueuedWhileTheLoopIsClearedGoesWithIt) {
    bool laterDestroyed = false;
    Task<void> later;
    struct QueuesOnTheWayOut {
        std::function<void()> queue;
        ~QueuesOnTheWayOut() { queue(); }
    };
    auto laterWait = [&]() -> Task<void> {
        taskstest::Sentinel sentinel(laterDestroyed);
        co_await tasks::Delay(100);
    };
    auto waiting = [&]() -> Task<void> {
        QueuesOnTheWayOut guard{[&] { later = laterWait(); }};
        co_await tasks::Delay(100);
    };
    auto first = waiting();
    engine::PlayerLoop::Clear();
    EXPECT_TRUE(laterDestroyed);
    EXPECT_EQ(later.Status(), TaskStatus::Pending);
}

}  // namespace
