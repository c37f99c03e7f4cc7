#include "platform/tasks/Until.h"

#include "TaskTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace {

using tasks::Task;
using tasks::TaskStatus;
using taskstest::TasksTest;

// An operation whose subscription is a disposable: dropping it unsubscribes, as the engine's
// events do. A wait that did not keep it would never hear the completion.
class FakeOperation {
public:
    class Subscription {
    public:
        Subscription(FakeOperation& operation, int id) : operation_(&operation), id_(id) {}
        Subscription(Subscription&& other) noexcept
            : operation_(std::exchange(other.operation_, nullptr)), id_(other.id_) {}
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        Subscription& operator=(Subscription&&) = delete;
        ~Subscription() {
            if (operation_) operation_->callbacks_.erase(id_);
        }

    private:
        FakeOperation* operation_;
        int id_;
    };

    bool isDone() const { return done_; }

    Subscription OnCompleted(std::function<void()> callback) {
        const int id = nextId_++;
        callbacks_.emplace(id, std::move(callback));
        return Subscription(*this, id);
    }

    void Finish() {
        done_ = true;
        auto callbacks = std::move(callbacks_);
        callbacks_.clear();
        for (auto& [id, callback] : callbacks) callback();
    }

    bool HasSubscribers() const { return !callbacks_.empty(); }

private:
    bool done_ = false;
    int nextId_ = 1;
    std::map<int, std::function<void()>> callbacks_;
};

// The plain form: a subscription that returns nothing.
struct PlainOperation {
    bool done = false;
    std::function<void()> onDone;
    bool isDone() const { return done; }
    void OnCompleted(std::function<void()> callback) { onDone = std::move(callback); }
};

static_assert(tasks::AsyncOperation<FakeOperation>);
static_assert(tasks::AsyncOperation<PlainOperation>);

using UntilTest = TasksTest;

TEST_F(UntilTest, OperationDoneBeforeCompletesAtOnce) {
    FakeOperation operation;
    operation.Finish();
    auto wait = tasks::Until(operation);
    EXPECT_EQ(wait.Status(), TaskStatus::Succeeded);
    EXPECT_FALSE(operation.HasSubscribers());
}

TEST_F(UntilTest, OperationDoneLaterCompletesTheAwaiterInItsCallback) {
    auto operation = std::make_shared<FakeOperation>();
    bool resumed = false;
    auto waiting = [&]() -> Task<void> {
        co_await tasks::Until(operation);
        resumed = true;
    };
    auto task = waiting();
    RunFrames(3);
    EXPECT_FALSE(resumed);
    operation->Finish();
    EXPECT_TRUE(resumed);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

TEST_F(UntilTest, PlainSubscriptionWorksToo) {
    PlainOperation operation;
    auto wait = tasks::Until(operation);
    EXPECT_FALSE(wait.IsCompleted());
    operation.done = true;
    operation.onDone();
    EXPECT_TRUE(wait.IsCompleted());
}

// An operation that lets its callback go without running it (the engine ended before it
// finished) can never finish the wait: the frames waiting on it are freed, with what they hold,
// instead of kept for good. Nothing resumes them.
TEST_F(UntilTest, ACallbackLetGoUnrunFreesTheWaitingFrames) {
    PlainOperation operation;
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> heldByTheFrame = held;
    bool resumed = false;
    auto waiting = [&resumed](std::shared_ptr<int> kept, PlainOperation& op) -> Task<void> {
        co_await tasks::Until(op);
        resumed = *kept == 0;
    };
    auto task = waiting(std::move(held), operation);
    ASSERT_FALSE(heldByTheFrame.expired());
    operation.onDone = nullptr;
    EXPECT_TRUE(heldByTheFrame.expired());
    EXPECT_FALSE(resumed);
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
}

TEST_F(UntilTest, MissingOperationFaults) {
    EXPECT_EQ(tasks::Until(std::shared_ptr<FakeOperation>{}).Status(), TaskStatus::Faulted);
    EXPECT_TRUE(LoggedAnyException());
}

}  // namespace
