#include "core/processes/AsyncOperationProcess.h"
#include "core/processes/ISequence.h"
#include "core/processes/Process.h"
#include "core/processes/ProcessFactory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vornhald::processes {
namespace {

using State = Process::State;

// A process that the test completes by hand and that writes down what the base class does
// with it.
class ProbeProcess : public Process {
public:
    explicit ProbeProcess(std::vector<std::string>& log, bool completeInside = false)
        : log_(log), completeInside_(completeInside) {}

    void Complete() { SetComplete(); }
    float ratio = 0.0f;

protected:
    void PerformExecute() override {
        log_.push_back("execute");
        if (completeInside_) SetComplete();
    }
    void PerformCleanup() override { log_.push_back("cleanup"); }
    void PerformProgressionAbort() override { log_.push_back("abort"); }
    float PerformGetInProgressRatio() override { return ratio; }

private:
    std::vector<std::string>& log_;
    bool completeInside_;
};

class ProcessTest : public ::testing::Test {
protected:
    std::function<void()> Logging(const std::string& entry) {
        return [this, entry] { log.push_back(entry); };
    }
    // An asynchronous action whose done callbacks the test calls.
    ProcessFactory::AsyncAction Deferred() {
        return [this](std::function<void()> done) { dones.push_back(std::move(done)); };
    }

    std::vector<std::string> log;
    std::vector<std::function<void()>> dones;
};

TEST_F(ProcessTest, InstantCompletionCallsBackAfterCleanupUnlessSkipped) {
    struct Case {
        bool skip;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {false, {"execute", "cleanup", "done"}},
        {true, {"execute", "cleanup"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skip);
        log.clear();
        auto process = std::make_shared<ProbeProcess>(log, true);
        process->skipExecutionCallbackIfCompletedInstantly = c.skip;
        process->Execute(Logging("done"));
        EXPECT_EQ(process->CurrentState(), State::Complete);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(ProcessTest, LaterCompletionCallsBackBeforeCleanup) {
    auto process = std::make_shared<ProbeProcess>(log);
    process->Execute(Logging("done"));
    EXPECT_EQ(process->CurrentState(), State::InProgress);
    process->Complete();
    EXPECT_EQ(log, (std::vector<std::string>{"execute", "done", "cleanup"}));

    // A second completion only cleans up again.
    process->Complete();
    EXPECT_EQ(log, (std::vector<std::string>{"execute", "done", "cleanup", "cleanup"}));
}

TEST_F(ProcessTest, EmptyProcessAndInstantAsyncActionCompleteInsideExecute) {
    const std::shared_ptr<Process> processes[] = {
        ProcessFactory::CreateEmpty(),
        ProcessFactory::FromAsyncAction([](std::function<void()> done) { done(); }),
    };
    for (const auto& process : processes) {
        int calls = 0;
        process->Execute([&] { ++calls; });
        EXPECT_EQ(process->CurrentState(), State::Complete);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(process->GetProgress(), 1.0f);
    }
}

TEST_F(ProcessTest, DoneCalledTwiceCompletesOnce) {
    auto process = ProcessFactory::FromAsyncAction(Deferred());
    int calls = 0;
    process->Execute([&] { ++calls; });
    ASSERT_EQ(dones.size(), 1u);
    dones[0]();
    dones[0]();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(process->CurrentState(), State::Complete);
}

TEST_F(ProcessTest, KilledWorkNeverCallsBackAndIgnoresLateDone) {
    auto process = ProcessFactory::FromAsyncAction(Deferred());
    int calls = 0;
    int kills = 0;
    auto killed = process->OnKill.Subscribe([&] { ++kills; });
    process->Execute([&] { ++calls; });
    process->KillIfIncomplete();
    process->KillIfIncomplete();
    dones[0]();

    EXPECT_EQ(process->CurrentState(), State::Aborted);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(process->GetProgress(), 0.0f);
}

TEST_F(ProcessTest, KillRunsProgressionAbortOnlyForRunningProcesses) {
    struct Case {
        const char* name;
        bool execute;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"never executed", false, {"killed", "cleanup"}},
        {"running", true, {"execute", "abort", "killed", "cleanup"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        auto process = std::make_shared<ProbeProcess>(log);
        auto killed = process->OnKill.Subscribe(Logging("killed"));
        if (c.execute) process->Execute(Logging("done"));
        process->KillIfIncomplete();
        EXPECT_EQ(process->CurrentState(), State::Aborted);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(ProcessTest, KillingACompleteProcessChangesNothing) {
    auto process = std::make_shared<ProbeProcess>(log, true);
    process->Execute();
    auto killed = process->OnKill.Subscribe(Logging("killed"));
    process->KillIfIncomplete();
    EXPECT_EQ(process->CurrentState(), State::Complete);
    EXPECT_EQ(process->GetProgress(), 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"execute", "cleanup"}));
}

TEST_F(ProcessTest, ProgressFollowsTheStateAndKeepsTheLastRatioWhenAborted) {
    auto process = std::make_shared<ProbeProcess>(log);
    EXPECT_EQ(process->GetProgress(), 0.0f);
    process->Execute();
    process->ratio = 0.25f;
    EXPECT_EQ(process->GetProgress(), 0.25f);
    process->ratio = 0.75f;  // never read while in progress
    process->KillIfIncomplete();
    EXPECT_EQ(process->GetProgress(), 0.25f);
}

TEST_F(ProcessTest, FailingActionLeavesTheProcessInProgressWithoutCallback) {
    auto process = ProcessFactory::FromSyncAction([] { throw std::runtime_error("boom"); });
    int calls = 0;
    EXPECT_THROW(process->Execute([&] { ++calls; }), std::runtime_error);
    EXPECT_EQ(process->CurrentState(), State::InProgress);
    EXPECT_EQ(calls, 0);
}

TEST_F(ProcessTest, TypedActionsGetTheArgumentsCapturedAtCreation) {
    std::string first = "a";
    int second = 1;
    std::vector<std::string> seen;
    auto one = ProcessFactory::FromSyncAction([&](std::string s) { seen.push_back(s); }, first);
    auto two = ProcessFactory::FromSyncAction(
        [&](std::string s, int n) { seen.push_back(s + std::to_string(n)); }, first, second);
    auto asyncTwo = ProcessFactory::FromAsyncAction(
        [&](std::string s, int n, std::function<void()> done) {
            seen.push_back("async " + s + std::to_string(n));
            done();
        },
        first, second);
    first = "changed";
    second = 9;

    for (const auto& process : {one, two, asyncTwo}) {
        process->Execute();
        EXPECT_EQ(process->CurrentState(), State::Complete);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "a1", "async a1"}));
}

TEST_F(ProcessTest, LazyProcessCreatesItsInnerProcessOnlyWhenExecuted) {
    int created = 0;
    auto lazy = ProcessFactory::CreateLazy([&] {
        ++created;
        return ProcessFactory::CreateEmpty();
    });
    EXPECT_EQ(created, 0);
    int calls = 0;
    lazy->Execute([&] { ++calls; });
    EXPECT_EQ(created, 1);
    EXPECT_EQ(lazy->CurrentState(), State::Complete);
    EXPECT_EQ(calls, 1);
}

TEST_F(ProcessTest, ALazyProcessWithoutAnInnerProcessFailsInsteadOfWaitingForEver) {
    for (LazyProcess::CreationMethod create :
         {LazyProcess::CreationMethod([] { return std::shared_ptr<Process>(); }),
          LazyProcess::CreationMethod()}) {
        auto lazy = ProcessFactory::CreateLazy(create);
        auto killed = lazy->OnKill.Subscribe(Logging("killed"));
        EXPECT_THAT([&] { lazy->Execute(Logging("done")); },
                    ::testing::ThrowsMessage<std::runtime_error>(
                        ::testing::StrEq("LazyProcess: the creation method returned no process")));
        EXPECT_EQ(lazy->CurrentState(), State::Aborted);
        EXPECT_EQ(log, std::vector<std::string>{"killed"});
        log.clear();
    }
}

TEST_F(ProcessTest, KillingALazyProcessAbortsItsInnerProcessFirst) {
    std::shared_ptr<ProbeProcess> inner;
    auto lazy = ProcessFactory::CreateLazy([&] {
        inner = std::make_shared<ProbeProcess>(log);
        return inner;
    });
    auto lazyKilled = lazy->OnKill.Subscribe(Logging("lazy killed"));
    lazy->Execute(Logging("done"));
    auto innerKilled = inner->OnKill.Subscribe(Logging("inner killed"));
    inner->ratio = 0.5f;
    EXPECT_EQ(lazy->GetProgress(), 0.5f);

    lazy->KillIfIncomplete();
    EXPECT_EQ(inner->CurrentState(), State::Aborted);
    EXPECT_EQ(log, (std::vector<std::string>{"execute", "abort", "inner killed", "cleanup",
                                             "lazy killed"}));
}

TEST_F(ProcessTest, DebugTextNestsTheInnerProcess) {
    std::shared_ptr<ProbeProcess> inner;
    auto lazy = ProcessFactory::CreateLazy([&] {
        inner = std::make_shared<ProbeProcess>(log);
        return inner;
    });
    EXPECT_EQ(lazy->GetDebugInfo(), "Standby > Process \"\"");
    lazy->Execute();
    EXPECT_EQ(lazy->GetDebugInfo(), "InProgress > Process \"\"\n    InProgress > Process \"\"");
    inner->Complete();
    EXPECT_EQ(lazy->CurrentState(), State::Complete);
    EXPECT_EQ(lazy->GetDebugInfo(), "Complete > Process \"\"");
}

class FakeSequence : public ISequence {
public:
    bool IsComplete() const override { return complete; }
    void Pause() override { calls.push_back("pause"); }
    void Play() override { calls.push_back("play"); }
    void SetOnComplete(std::function<void()> callback) override {
        onComplete = std::move(callback);
    }
    void Kill() override { calls.push_back("kill"); }

    void Finish() {
        complete = true;
        if (onComplete) onComplete();
    }

    bool complete = false;
    std::vector<std::string> calls;
    std::function<void()> onComplete;
};

TEST_F(ProcessTest, SequenceProcessPlaysOnExecuteAndCompletesWithTheSequence) {
    auto sequence = std::make_shared<FakeSequence>();
    auto process = ProcessFactory::FromSequence(sequence);
    EXPECT_EQ(sequence->calls, (std::vector<std::string>{"pause"}));

    int calls = 0;
    process->Execute([&] { ++calls; });
    EXPECT_EQ(sequence->calls, (std::vector<std::string>{"pause", "play"}));
    sequence->Finish();
    EXPECT_EQ(process->CurrentState(), State::Complete);
    EXPECT_EQ(calls, 1);
}

TEST_F(ProcessTest, SequenceProcessOfACompleteSequenceCompletesInsideExecute) {
    auto sequence = std::make_shared<FakeSequence>();
    sequence->complete = true;
    auto process = ProcessFactory::FromSequence(sequence);
    process->Execute();
    EXPECT_EQ(process->CurrentState(), State::Complete);
    EXPECT_TRUE(sequence->calls.empty());
}

TEST_F(ProcessTest, KilledSequenceProcessKillsTheSequenceWithoutCompleting) {
    auto sequence = std::make_shared<FakeSequence>();
    auto process = ProcessFactory::FromSequence(sequence);
    int calls = 0;
    process->Execute([&] { ++calls; });
    process->KillIfIncomplete();
    EXPECT_EQ(sequence->calls.back(), "kill");
    sequence->Finish();
    EXPECT_EQ(process->CurrentState(), State::Aborted);
    EXPECT_EQ(calls, 0);
}

class FakeOperation : public IAsyncOperation {
public:
    bool IsDone() const override { return done; }
    float Progress() const override { return progress; }
    Subscription SubscribeCompleted(std::function<void()> onCompleted) override {
        return completed.Subscribe(std::move(onCompleted));
    }

    bool done = false;
    float progress = 0.0f;
    Event<> completed;
};

TEST_F(ProcessTest, AsyncOperationProcessReportsProgressAndCompletesWithTheOperation) {
    auto operation = std::make_shared<FakeOperation>();
    int created = 0;
    auto process = std::make_shared<AsyncOperationProcess>([&] {
        ++created;
        return operation;
    });
    EXPECT_EQ(created, 0);
    EXPECT_EQ(process->AsyncOperation(), nullptr);

    process->Execute();
    operation->progress = 0.4f;
    EXPECT_EQ(process->GetProgress(), 0.4f);
    operation->done = true;
    operation->completed.Raise();
    EXPECT_EQ(process->CurrentState(), State::Complete);
    EXPECT_EQ(process->AsyncOperation(), operation);
    EXPECT_FALSE(operation->completed.HasSubscribers());
}

TEST_F(ProcessTest, AsyncOperationProcessOfADoneOperationCompletesInsideExecute) {
    auto operation = std::make_shared<FakeOperation>();
    operation->done = true;
    auto process = ProcessFactory::FromAsyncOperation([&] { return operation; });
    process->Execute();
    EXPECT_EQ(process->CurrentState(), State::Complete);
}

TEST_F(ProcessTest, KilledAsyncOperationProcessIgnoresTheLaterCompletion) {
    auto operation = std::make_shared<FakeOperation>();
    auto process = ProcessFactory::FromAsyncOperation([&] { return operation; });
    int calls = 0;
    process->Execute([&] { ++calls; });
    process->KillIfIncomplete();
    EXPECT_FALSE(operation->completed.HasSubscribers());
    operation->completed.Raise();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(process->CurrentState(), State::Aborted);
}

}  // namespace
}  // namespace vornhald::processes
