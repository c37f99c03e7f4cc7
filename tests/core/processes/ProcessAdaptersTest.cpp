// Processes over the real tween sequence and engine operation, as the game builds them.

#include "core/processes/ProcessFactory.h"
#include "platform/engine/core/AsyncOperation.h"
#include "platform/tween/Sequence.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace vornhald::processes {
namespace {

using State = Process::State;

// Makes the base class's completion and progress setters public, so a test can play the engine's
// part and decide when the operation moves.
class ManualOperation : public engine::AsyncOperation {
public:
    using AsyncOperation::Complete;
    using AsyncOperation::SetProgress;
};

class ProcessAdaptersTest : public testsupport::EngineTest {};

TEST_F(ProcessAdaptersTest, SequenceWaitsForExecuteThenCompletesTheProcess) {
    auto sequence = tween::Sequence::Create();
    sequence->AppendInterval(0.5f);
    auto process = ProcessFactory::FromSequence(sequence);

    // Twice the length of the sequence passes without effect: wrapping it in a process holds it
    // back until Execute.
    RunFor(1.0);
    EXPECT_FALSE(sequence->IsComplete());

    int calls = 0;
    process->Execute([&] { ++calls; });
    // Time counts from Execute, so 0.4 s is short of the 0.5 s interval and the next 0.2 s carries
    // it past the end.
    RunFor(0.4);
    EXPECT_EQ(process->CurrentState(), State::InProgress);
    RunFor(0.2);
    EXPECT_EQ(process->CurrentState(), State::Complete);
    EXPECT_EQ(calls, 1);
}

TEST_F(ProcessAdaptersTest, KillingTheProcessKillsTheSequenceWithoutItsCallbacks) {
    int callbacks = 0;
    auto sequence = tween::Sequence::Create();
    sequence->AppendInterval(0.5f)->AppendCallback([&] { ++callbacks; });
    auto process = ProcessFactory::FromSequence(sequence);
    process->Execute();
    RunFor(0.1);
    process->KillIfIncomplete();
    // Runs well past the 0.5 s mark where the appended callback would have fired had the sequence
    // survived the kill.
    RunFor(1.0);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(process->CurrentState(), State::Aborted);
}

TEST_F(ProcessAdaptersTest, EngineOperationReportsProgressAndCompletes) {
    auto operation = std::make_shared<ManualOperation>();
    // The factory takes a function that supplies the operation, not the operation itself. The
    // return type is spelled out because the lambda would otherwise return a pointer to the
    // derived class.
    auto process = ProcessFactory::FromAsyncOperation(
        [&]() -> std::shared_ptr<engine::AsyncOperation> { return operation; });
    process->Execute();
    operation->SetProgress(0.25f);
    EXPECT_EQ(process->GetProgress(), 0.25f);
    operation->Complete();
    EXPECT_EQ(process->CurrentState(), State::Complete);
}

TEST_F(ProcessAdaptersTest, EngineOperationThatIsAlreadyDoneCompletesInsideExecute) {
    auto operation = std::make_shared<ManualOperation>();
    // The operation is done before the process has seen it, so waiting for a later completion
    // signal would leave the process in progress for good. Execute has to notice the finished
    // state itself.
    operation->Complete();
    auto process = ProcessFactory::FromAsyncOperation(
        [&]() -> std::shared_ptr<engine::AsyncOperation> { return operation; });
    process->Execute();
    EXPECT_EQ(process->CurrentState(), State::Complete);
}

TEST_F(ProcessAdaptersTest, KilledProcessStopsListeningToTheEngineOperation) {
    auto operation = std::make_shared<ManualOperation>();
    int calls = 0;
    auto process = ProcessFactory::FromAsyncOperation(
        [&]() -> std::shared_ptr<engine::AsyncOperation> { return operation; });
    process->Execute([&] { ++calls; });
    process->KillIfIncomplete();
    // The operation itself can still finish after the kill. Its completion must neither call back
    // nor turn the state from Aborted to Complete.
    operation->Complete();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(process->CurrentState(), State::Aborted);
}

}  // namespace
}  // namespace vornhald::processes
