/*
 * Tests operations that finish later: their listeners, progress, use from tasks and release at
 * shutdown. ManualOperation lets a test choose the moment of completion. Listeners run in the
 * order they were added, inside the call that completes the operation, while a waiting task is
 * checked after a further frame. The last test watches operations through weak pointers to see
 * when they are freed.
 */
#include "platform/engine/core/AsyncOperation.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Clock.h"

#include "platform/tasks/Task.h"
#include "platform/tasks/Until.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// An operation that tests finish by hand.
class ManualOperation : public engine::AsyncOperation {
public:
    // Complete and SetProgress are made callable from the tests under names of their own.
    void Finish() { Complete(); }
    void Report(float value) { SetProgress(value); }
};

class AsyncOperationTest : public testsupport::EngineTest {};

TEST_F(AsyncOperationTest, ListenersRunOnceInOrderAndLateOnesAtOnce) {
    auto operation = std::make_shared<ManualOperation>();
    std::vector<std::string> heard;
    operation->OnCompleted([&] { heard.push_back("first"); });
    const auto removed = operation->OnCompleted([&] { heard.push_back("removed"); });
    operation->OnCompleted([&] {
        heard.push_back("second");
        // Added while the listeners are running, this one is still called during the same
        // completion, after "second".
        operation->OnCompleted([&] { heard.push_back("added while running"); });
    });
    operation->RemoveCompletedListener(removed);
    operation->Report(0.5f);
    EXPECT_FLOAT_EQ(operation->progress(), 0.5f);

    operation->Finish();
    // A second completion does nothing; otherwise the names would appear twice in the list.
    operation->Finish();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "added while running"}));
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    // On a finished operation the listener runs inside this call. The returned id is 0, as nothing
    // is stored that could be removed.
    EXPECT_EQ(operation->OnCompleted([&] { heard.push_back("late"); }), 0u);
    EXPECT_EQ(heard.back(), "late");
}

TEST_F(AsyncOperationTest, AThrowingListenerIsLoggedAndTheOthersRun) {
    auto operation = std::make_shared<ManualOperation>();
    bool secondRan = false;
    operation->OnCompleted([] { throw std::runtime_error("listener broke"); });
    operation->OnCompleted([&] { secondRan = true; });
    // The exception does not leave Finish: it is logged, and the next listener still gets its
    // turn.
    operation->Finish();
    EXPECT_TRUE(secondRan);
    ASSERT_FALSE(logged().empty());
    EXPECT_EQ(logged().back().type, engine::LogType::Exception);
}

TEST_F(AsyncOperationTest, RunNextFrameWaitsForTheNextFrame) {
    int ran = 0;
    engine::AsyncOperation::RunNextFrame([&] {
        ++ran;
        // Queued from within a running callback, this waits for the following frame, so one frame
        // raises the count by 1 and not by 2.
        engine::AsyncOperation::RunNextFrame([&] { ++ran; });
    });
    EXPECT_EQ(ran, 0);
    RunFrames(1);
    EXPECT_EQ(ran, 1);
    RunFrames(1);
    EXPECT_EQ(ran, 2);
}

TEST_F(AsyncOperationTest, TasksAwaitOperations) {
    auto operation = std::make_shared<ManualOperation>();
    bool resumed = false;
    // Operation and flag are passed as parameters, which the coroutine keeps in its own frame.
    // Captures would belong to the lambda object, which is gone after this statement.
    auto task = [](std::shared_ptr<ManualOperation> op, bool& flag) -> tasks::Task<void> {
        co_await tasks::Until(op);
        flag = true;
    }(operation, resumed);
    RunFrames(1);
    EXPECT_FALSE(resumed);
    operation->Finish();
    RunFrames(1);
    EXPECT_TRUE(resumed);
}

// A listener that holds its own operation (an asset request's does, to answer with it) makes a
// cycle that only the operation's end breaks. When the engine ends first, the operation never
// finishes: the engine lets its listeners go, and the operation with them. One that finished, or
// whose listener holds nothing of it, is left as it is.
TEST(AsyncOperationEndTest, TheEngineLetsGoOfTheListenersOfOperationsLeftWaiting) {
    std::weak_ptr<ManualOperation> waiting;
    std::weak_ptr<ManualOperation> finished;
    auto kept = std::make_shared<ManualOperation>();
    bool keptHeard = false;
    {
        engine::Application app(std::make_shared<engine::ManualClock>());
        auto operation = std::make_shared<ManualOperation>();
        // The operation now owns a listener that owns the operation, so leaving the block is not
        // enough to free it.
        operation->OnCompleted([operation] {});
        waiting = operation;
        auto done = std::make_shared<ManualOperation>();
        done->OnCompleted([done] {});
        // Finishing drops the stored listener and breaks the cycle without help from the engine's
        // end.
        done->Finish();
        finished = done;
        // This operation is owned outside the block and outlives the application. Its listener
        // captures a flag by reference, and that flag lives just as long.
        kept->OnCompleted([&keptHeard] { keptHeard = true; });
        kept->Finish();
        EXPECT_TRUE(keptHeard);
        EXPECT_FALSE(waiting.expired()) << "held by its own listener while the engine runs";
    }
    // The local pointers and the application are both gone here, so an operation still alive would
    // be held by its own listener.
    EXPECT_TRUE(waiting.expired());
    EXPECT_TRUE(finished.expired());
}

}  // namespace
