#include "core/processes/ResAsyncProcessOld.h"
#include "core/processes/SimpleAsyncProcessOld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using vornhald::processes_old::async::ResAsyncProcessOld;
using vornhald::processes_old::async::SimpleAsyncProcessOld;

// A call target that keeps its done callback so that the test decides when the work ends.
template <class Done>
struct PendingTarget {
    std::vector<Done> calls;
    auto Target() {
        return [this](Done done) { calls.push_back(std::move(done)); };
    }
};

using IntProcess = ResAsyncProcessOld<int>;
using IntTarget = PendingTarget<IntProcess::ResultHandler>;

// The shape of the request sender: no call target, own work, finishes with OnExecuteDone.
class ManualProcess : public ResAsyncProcessOld<std::string> {
public:
    using ResAsyncProcessOld::OnExecuteDone;
    using ResAsyncProcessOld::SetProgress;
    using ResAsyncProcessOld::Type;
    int executed = 0;
    int aborted = 0;
    int cleared = 0;

protected:
    void PerformExecute() override { ++executed; }
    void PerformAbort() override {
        ++aborted;
        ResAsyncProcessOld::PerformAbort();
    }
    void PerformClear() override {
        ++cleared;
        ResAsyncProcessOld::PerformClear();
    }
};

TEST(ProcessOldIdTest, IdsComeFromOneCounterThatStartsAtOne) {
    // Re-executes the test binary for this test alone, so that no other process was made before.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SimpleAsyncProcessOld first([](auto) {});
            IntProcess second([](auto) {});
            ManualProcess third;
            std::exit(first.Id() == 1 && second.Id() == 2 && third.Id() == 3 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(ProcessOldIdTest, ProcessesOfAnyKindTakeConsecutiveIds) {
    SimpleAsyncProcessOld first([](auto) {});
    IntProcess second([](auto) {});
    EXPECT_EQ(second.Id(), first.Id() + 1);
}

TEST(ProcessOldTest, ExecuteRunsTheWorkOnceAndNeverAgainAfterCompletion) {
    IntTarget target;
    IntProcess process(target.Target());
    process.Execute();
    process.Execute();
    ASSERT_EQ(target.calls.size(), 1u);
    EXPECT_TRUE(process.IsInProgress());

    target.calls[0](7);
    process.Execute();
    EXPECT_EQ(target.calls.size(), 1u);
    EXPECT_TRUE(process.IsDone());
    EXPECT_FALSE(process.IsInProgress());
    EXPECT_EQ(process.Result(), 7);
    EXPECT_FLOAT_EQ(process.Progress(), 1.0f);
}

TEST(ProcessOldTest, HandleWaitsWhileRunningAndAnswersAtOnceWhenDone) {
    IntTarget target;
    IntProcess process(target.Target());
    std::vector<int> heard;
    process.Handle([&](int result) { heard.push_back(result); });
    process.Execute();
    EXPECT_TRUE(heard.empty());

    target.calls[0](42);
    process.Handle([&](int result) { heard.push_back(result + 1); });
    EXPECT_THAT(heard, testing::ElementsAre(42, 43));
}

TEST(ProcessOldTest, TypedHandlersRunBeforeUntypedOnesWhateverTheOrderAdded) {
    IntTarget target;
    IntProcess process(target.Target());
    std::vector<std::string> order;
    process.Handle([&] { order.push_back("plain 1"); });
    process.Handle([&](int) { order.push_back("typed 1"); });
    process.Handle([&] { order.push_back("plain 2"); });
    process.Handle([&](int) { order.push_back("typed 2"); });
    process.Execute();
    target.calls[0](1);
    EXPECT_THAT(order, testing::ElementsAre("typed 1", "typed 2", "plain 1", "plain 2"));
}

TEST(ProcessOldTest, HandlersAreCalledOnceAndForgotten) {
    ManualProcess process;
    int calls = 0;
    process.Handle([&] { ++calls; });
    process.Execute();
    process.OnExecuteDone("first");
    process.OnExecuteDone("second");
    EXPECT_EQ(calls, 1);
    // A late second answer must not replace what the handlers already heard.
    EXPECT_EQ(process.Result(), "first");
}

TEST(ProcessOldTest, ProgressOnlyRisesAndCompletionReportsOne) {
    ManualProcess process;
    std::vector<float> heard;
    auto subscription =
        process.OnProgress().Subscribe([&](float value) { heard.push_back(value); });
    process.Execute();
    process.SetProgress(0.5f);
    process.SetProgress(0.3f);
    EXPECT_FLOAT_EQ(process.Progress(), 0.5f);
    process.OnExecuteDone("done");
    EXPECT_THAT(heard, testing::ElementsAre(0.5f, 1.0f));
    // Completion drops the progress listeners.
    EXPECT_FALSE(process.OnProgress().HasSubscribers());
}

TEST(ProcessOldTest, AbortStopsOnceAndCallsNoHandler) {
    ManualProcess process;
    int calls = 0;
    process.Handle([&] { ++calls; });
    process.Handle([&](const std::string&) { ++calls; });
    auto subscription = process.OnProgress().Subscribe([&](float) { ++calls; });
    process.Execute();
    process.Abort();
    process.Abort();
    EXPECT_EQ(process.aborted, 1);
    EXPECT_EQ(process.cleared, 1);
    EXPECT_FALSE(process.IsInProgress());
    EXPECT_FALSE(process.IsDone());
    process.OnExecuteDone("late");
    EXPECT_EQ(calls, 0);
}

TEST(ProcessOldTest, DoneAfterAbortReachesOnlyHandlersAddedAfterTheAbort) {
    IntTarget target;
    IntProcess process(target.Target());
    std::vector<std::string> heard;
    process.Handle([&](int) { heard.push_back("before"); });
    process.Execute();
    process.Abort();
    process.Handle([&](int) { heard.push_back("after"); });
    target.calls[0](5);
    EXPECT_TRUE(process.IsDone());
    EXPECT_THAT(heard, testing::ElementsAre("after"));
}

TEST(ProcessOldTest, ExecuteOfAnAbortedProcessFailsWithItsType) {
    struct Case {
        std::string type;
        std::unique_ptr<vornhald::processes_old::AbstractProcessOld> process;
    };
    std::vector<Case> cases;
    cases.push_back({"SimpleAsyncProcess", std::make_unique<SimpleAsyncProcessOld>([](auto) {})});
    cases.push_back(
        {"ResAsyncProcess<TCallResultType>", std::make_unique<IntProcess>([](auto) {})});
    cases.push_back({"AbstractProcess", std::make_unique<ManualProcess>()});
    for (auto& c : cases) {
        SCOPED_TRACE(c.type);
        c.process->Abort();
        try {
            c.process->Execute();
            ADD_FAILURE() << "Execute of an aborted process must fail";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()),
                      c.type + " -> Execute: Process has been destroyed!");
        }
        EXPECT_FALSE(c.process->IsInProgress());
    }
}

TEST(ProcessOldTest, MissingCallTargetFailsAndLeavesTheProcessInProgress) {
    struct Case {
        std::string type;
        std::unique_ptr<vornhald::processes_old::AbstractProcessOld> process;
    };
    std::vector<Case> cases;
    cases.push_back({"SimpleAsyncProcess", std::make_unique<SimpleAsyncProcessOld>(nullptr)});
    cases.push_back({"ResAsyncProcess<TCallResultType>", std::make_unique<IntProcess>(nullptr)});
    for (auto& c : cases) {
        SCOPED_TRACE(c.type);
        try {
            c.process->Execute();
            ADD_FAILURE() << "Execute without a call target must fail";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()),
                      c.type + " -> PerformExecute: Call target must be not null!");
        }
        EXPECT_TRUE(c.process->IsInProgress());
    }
}

TEST(ProcessOldTest, InfoDescribesTheStateAndTheOptionalName) {
    struct Case {
        const char* name;
        bool abort;
        const char* suffix;
    };
    const Case cases[] = {
        {"", false, " type=AbstractProcess isInProgress=True isDone=False isDestroyed=False"},
        {"sender", false,
         " type=AbstractProcess isInProgress=True isDone=False isDestroyed=False name=sender"},
        {"", true, " type=AbstractProcess isInProgress=False isDone=False isDestroyed=True"},
    };
    for (const auto& c : cases) {
        ManualProcess process;
        process.SetDebugName(c.name);
        process.Execute();
        if (c.abort) process.Abort();
        EXPECT_EQ(process.Info(), "Process id=" + std::to_string(process.Id()) + c.suffix);
    }
}

TEST(ProcessOldTest, InfoOfACompletedSimpleProcess) {
    SimpleAsyncProcessOld process([](auto done) { done(); });
    process.Execute();
    EXPECT_EQ(process.Info(), "Process id=" + std::to_string(process.Id()) +
                                  " type=SimpleAsyncProcess isInProgress=False isDone=True "
                                  "isDestroyed=False");
}

TEST(ProcessOldTest, AHandlerMayDestroyTheProcess) {
    IntTarget target;
    auto process = std::make_unique<IntProcess>(target.Target());
    int plainCalls = 0;
    process->Handle([&](int) { process.reset(); });
    process->Handle([&] { ++plainCalls; });
    process->Execute();
    target.calls[0](1);
    EXPECT_EQ(process, nullptr);
    EXPECT_EQ(plainCalls, 0);
}

TEST(ProcessOldTest, ADoneCallbackThatOutlivesTheProcessDoesNothing) {
    IntTarget target;
    auto process = std::make_unique<IntProcess>(target.Target());
    process->Execute();
    process.reset();
    target.calls[0](1);
    SUCCEED();
}

TEST(ProcessOldTest, ACallTargetThatFinishesAtOnceCompletesInsideExecute) {
    SimpleAsyncProcessOld process([](auto done) { done(); });
    int calls = 0;
    process.Handle([&] { ++calls; });
    process.Execute();
    EXPECT_TRUE(process.IsDone());
    EXPECT_EQ(calls, 1);
}

}  // namespace
