/*
 * Checks the two phases of a state switch. First the old state prepares to exit and the target
 * prepares to enter; then the continuation handed to the target runs exit, enter, OnSetState and
 * the caller's onDone, in that order. The target may keep that continuation and run it later, and
 * until then the old state stays current and other switches are refused. States and machine write
 * their steps into one log, which the tests compare. The fixture also sets up a Juggler and runs
 * engine frames to see when the machine updates its current state.
 */
#include "core/states/BaseStateMachine.h"

#include "core/juggler/IUpdateHandler.h"
#include "core/juggler/Juggler.h"
#include "platform/engine/core/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Named (not anonymous) so that the refusal message's class name reads plainly.
namespace vornhald::states::fixtures {

using Log = std::vector<std::string>;

// Logs each step; throws from the step named in `failOn`; with `hold`, keeps the continuation
// of PrepareToEnter for the test to call.
class LoggingState : public BaseState {
public:
    LoggingState(std::string type, Log& log) : BaseState(std::move(type)), log_(log) {}

    void PrepareToEnter(std::function<void()> onDone) override {
        // Noted before anything else, so a state told to fail here throws before the continuation
        // is kept or run.
        Note("PrepareToEnter");
        if (hold) {
            held = std::move(onDone);
            return;
        }
        // The whole second phase runs inside this call, so an error from Exit or Enter travels out
        // through PrepareToEnter.
        onDone();
    }
    void PrepareToExit() override { Note("PrepareToExit"); }

    std::string failOn;
    bool hold = false;
    std::function<void()> held;

protected:
    void PerformEnter() override { Note("Enter"); }
    void PerformExit() override { Note("Exit"); }

private:
    void Note(const std::string& step) {
        // The step is logged before the throw, so a failing step is still the last entry in the
        // log.
        log_.push_back(Type() + " " + step);
        if (step == failOn) throw std::runtime_error("boom");
    }

    // Held by reference, so the log has to outlive each state that writes to it.
    Log& log_;
};

// Adds the update interface that LoggingState lacks; the tests use the two kinds to show that a
// current state is updated only if it has it.
class UpdatingState : public LoggingState, public IUpdateHandler {
public:
    using LoggingState::LoggingState;
    void OnUpdate() override { ++updates; }
    int updates = 0;
};

class TestMachine : public BaseStateMachine {
public:
    TestMachine(CreationKey key, Log& log) : BaseStateMachine(key, "Test"), log_(log) {}

    using BaseStateMachine::SwitchToState;

protected:
    // On the first call, when the machine takes its Empty state, previous is null and is logged as
    // "none". current is used unchecked because a null target is refused before any step runs.
    void OnSetState(const std::shared_ptr<BaseState>& previous,
                    const std::shared_ptr<BaseState>& current) override {
        log_.push_back("set " + (previous ? previous->Type() : std::string("none")) + " -> " +
                       current->Type());
    }

private:
    Log& log_;
};

}  // namespace vornhald::states::fixtures

namespace vornhald::states {
namespace {

using fixtures::Log;
using fixtures::LoggingState;
using fixtures::TestMachine;
using fixtures::UpdatingState;

class BaseStateMachineTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hub_ = engine::GameObject::Create("Juggler");
        hub_->AddComponent<Juggler>();
        Juggler::Execute();
        // Creation already logs "set none -> Empty", so tests that compare the log clear it with
        // Take before the steps they look at.
        machine_ = BaseStateMachine::Create<TestMachine>(log_);
    }

    std::shared_ptr<LoggingState> State(const std::string& type) {
        return std::make_shared<LoggingState>(type, log_);
    }
    // Switches and notes when onDone ran.
    void Switch(const std::shared_ptr<BaseState>& target) {
        machine_->SwitchToState(target, [this] { log_.push_back("done"); });
    }
    // What was logged since the last call.
    Log Take() { return std::exchange(log_, {}); }

    // Runs the call and gives back the text of its error. A call that does not throw yields "no
    // error", which then fails the comparison with the expected message.
    template <class F>
    static std::string ErrorOf(F&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no error";
    }

    // Declared before machine_ and so destroyed after it, which keeps the machine's reference to
    // the log valid for its whole life.
    Log log_;
    std::unique_ptr<TestMachine> machine_;

private:
    std::shared_ptr<engine::GameObject> hub_;
};

TEST_F(BaseStateMachineTest, StartsInTheSharedEmptyStateAndTellsTheSubclass) {
    EXPECT_EQ(machine_->CurrentState(), BaseStateMachine::EMPTY_STATE());
    EXPECT_EQ(machine_->CurrentState()->Type(), "Empty");
    EXPECT_EQ(Take(), Log{"set none -> Empty"});
    Log other;
    const auto second = BaseStateMachine::Create<TestMachine>(other);
    // This compares pointers, so two separate machines share one Empty state object.
    EXPECT_EQ(second->CurrentState(), machine_->CurrentState());
}

TEST_F(BaseStateMachineTest, ReadyTargetSwitchesInsideTheCallInTwoPhases) {
    Take();
    const auto a = State("A");
    Switch(a);
    // Empty is not a LoggingState and writes nothing, so the first switch shows only the steps of
    // its target.
    EXPECT_EQ(Take(), (Log{"A PrepareToEnter", "A Enter", "set Empty -> A", "done"}));
    const auto b = State("B");
    Switch(b);
    // B prepares before A exits, so a target that is not ready can hold up the switch while A is
    // still in place.
    EXPECT_EQ(Take(), (Log{"A PrepareToExit", "B PrepareToEnter", "A Exit", "B Enter", "set A -> B",
                           "done"}));
    EXPECT_EQ(machine_->CurrentState(), b);
    machine_->SwitchToEmptyState();
    EXPECT_EQ(machine_->CurrentState(), BaseStateMachine::EMPTY_STATE());
    // No "done" here: going to Empty takes the usual exit steps but has no callback from the
    // caller.
    EXPECT_EQ(Take(), (Log{"B PrepareToExit", "B Exit", "set B -> Empty"}));
}

TEST_F(BaseStateMachineTest, RefusesBadSwitchesAndChangesNothing) {
    const auto a = State("A");
    Switch(a);
    Take();
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* message;
    };
    const Case cases[] = {
        {"no target", [&] { Switch(nullptr); }, "Target state cant be null!"},
        {"same state", [&] { Switch(a); }, "Target state must differ from current state! (A)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs twice, once for the type and once for the message. That works only
        // because a refused switch leaves nothing running; otherwise the second call would report
        // a transition in progress.
        EXPECT_THROW(c.call(), std::logic_error);
        EXPECT_EQ(ErrorOf(c.call), c.message);
        EXPECT_EQ(machine_->CurrentState(), a);
        EXPECT_TRUE(Take().empty());
    }
    // A real switch after the refusals shows that the machine still works. A second one to Empty
    // is then refused like any other switch to the current state.
    machine_->SwitchToEmptyState();
    EXPECT_EQ(ErrorOf([&] { machine_->SwitchToEmptyState(); }),
              "Target state must differ from current state! (Empty)");
}

TEST_F(BaseStateMachineTest, HeldPrepareKeepsTheOldStateAndRefusesOtherSwitches) {
    const auto a = State("A");
    Switch(a);
    const auto b = State("B");
    b->hold = true;
    Take();
    Switch(b);
    // Only the first phase has run: A is prepared to exit but has not exited, so it is still
    // current.
    EXPECT_EQ(Take(), (Log{"A PrepareToExit", "B PrepareToEnter"}));
    EXPECT_EQ(machine_->CurrentState(), a);

    const auto c = std::make_shared<UpdatingState>("C", log_);
    EXPECT_THROW(Switch(c), std::logic_error);
    // The message names the current state and the waiting target by their type text, but the
    // refused target by its C++ class.
    EXPECT_EQ(ErrorOf([&] { Switch(c); }),
              "Another state transition in progress! (A) -> (B) Tried to reach "
              "vornhald::states::fixtures::UpdatingState");

    // Passing frames do not finish a held switch; only the continuation does.
    RunFrames(2);
    ASSERT_TRUE(b->held);
    // The rest of the switch, with the caller's onDone, runs inside this call.
    b->held();
    EXPECT_EQ(Take(), (Log{"A Exit", "B Enter", "set A -> B", "done"}));
    EXPECT_EQ(machine_->CurrentState(), b);
    // The target refused earlier is accepted now that the switch has finished.
    Switch(c);
    EXPECT_EQ(machine_->CurrentState(), c);
}

TEST_F(BaseStateMachineTest, FailingStepIsReportedAndLeavesTheSwitchRunning) {
    struct Case {
        const char* failOn;
        // Picks the state that fails: B for the enter steps, A for the exit steps.
        bool onTarget;
        const char* message;
        Log steps;
    };
    const Case cases[] = {
        {"PrepareToExit",
         false,
         "State(A).PrepareToExit failed due error: msg=boom, stack= stackEnd",
         {"A PrepareToExit"}},
        {"PrepareToEnter",
         true,
         "State(B).PrepareToEnter failed due error: msg=boom, stack= stackEnd",
         {"A PrepareToExit", "B PrepareToEnter"}},
        // Raised in the continuation, inside PrepareToEnter: passed on as it is.
        {"Exit",
         false,
         "State(A).Exit failed due error: msg=boom, stack= stackEnd",
         {"A PrepareToExit", "B PrepareToEnter", "A Exit"}},
        {"Enter",
         true,
         "State(B).Enter failed due error: msg=boom, stack= stackEnd",
         {"A PrepareToExit", "B PrepareToEnter", "A Exit", "B Enter"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failOn);
        Log log;
        // Each case needs its own machine, because a failed switch stays in progress and would
        // make the next case be refused.
        auto machine = BaseStateMachine::Create<TestMachine>(log);
        const auto a = std::make_shared<LoggingState>("A", log);
        const auto b = std::make_shared<LoggingState>("B", log);
        // A null onDone is allowed. The log is cleared afterwards so that it holds only the steps
        // of the switch under test.
        machine->SwitchToState(a, nullptr);
        log.clear();
        (c.onTarget ? b : a)->failOn = c.failOn;
        bool done = false;
        std::string message;
        try {
            machine->SwitchToState(b, [&done] { done = true; });
        } catch (const std::runtime_error& error) {
            message = error.what();
        }
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(log, c.steps);
        EXPECT_FALSE(done);
        // A stays current even in the last case, where it has already exited, because the current
        // state changes only after the target's Enter returns.
        EXPECT_EQ(machine->CurrentState(), a);
        // The failed switch still counts as running, so going to Empty is refused too.
        EXPECT_THROW(machine->SwitchToEmptyState(), std::logic_error);
    }
}

TEST_F(BaseStateMachineTest, LateContinuationReportsToItsCaller) {
    const auto a = State("A");
    Switch(a);
    const auto b = State("B");
    b->hold = true;
    b->failOn = "Enter";
    Switch(b);
    // Switch returned without an error while B was waiting. Enter fails only now, so the error
    // goes to whoever calls the continuation.
    EXPECT_EQ(ErrorOf(b->held), "State(B).Enter failed due error: msg=boom, stack= stackEnd");
}

TEST_F(BaseStateMachineTest, ActiveMachineUpdatesAnUpdatableCurrentState) {
    const auto updating = std::make_shared<UpdatingState>("U", log_);
    Switch(updating);
    RunFrames(2);
    // Being the current state is not enough; without Activate the frames bring no updates.
    EXPECT_EQ(updating->updates, 0);

    machine_->Activate();
    // A second Activate must not register the machine twice: two frames would then give 4 updates
    // instead of 2.
    machine_->Activate();
    RunFrames(2);
    EXPECT_EQ(updating->updates, 2);

    Switch(State("Plain"));
    RunFrames(2);
    EXPECT_EQ(updating->updates, 2);
    // The updatable state is made current again before Deactivate, so the unchanged count comes
    // from Deactivate and not from the plain state.
    Switch(updating);
    machine_->Deactivate();
    RunFrames(2);
    EXPECT_EQ(updating->updates, 2);
}

TEST_F(BaseStateMachineTest, MachineThatIsGoneIsNeitherUpdatedNorFinished) {
    const auto updating = std::make_shared<UpdatingState>("U", log_);
    Switch(updating);
    machine_->Activate();
    const auto held = State("Held");
    held->hold = true;
    Switch(held);
    // The machine goes away while it is active and a switch is waiting. U is still current at that
    // point, so a late frame update would show in its count.
    machine_.reset();
    RunFrames(2);
    EXPECT_EQ(updating->updates, 0);
    Take();
    // The continuation outlives the machine and has to notice that: no step is logged, and the
    // caller's onDone does not run either.
    held->held();
    EXPECT_TRUE(Take().empty());
}

// A target that keeps its continuation is kept by the machine while the switch runs, and by
// nothing once the machine is gone.
TEST_F(BaseStateMachineTest, AHeldContinuationDoesNotKeepItsStateAlive) {
    std::weak_ptr<LoggingState> alive;
    {
        const auto held = State("Held");
        held->hold = true;
        Switch(held);
        alive = held;
    }
    ASSERT_FALSE(alive.expired()) << "the switch still runs";
    // The temporary from lock keeps the state alive while its own member function object runs.
    alive.lock()->held();
    EXPECT_EQ(machine_->CurrentState(), alive.lock());

    const auto waiting = State("Waiting");
    waiting->hold = true;
    alive = waiting;
    Switch(waiting);
    machine_.reset();
    // The state stores the continuation, so a continuation that owned the state would form a
    // cycle, and the count would stay at 2 after the machine is gone.
    EXPECT_EQ(alive.use_count(), 1) << "only the test holds the state";
}

}  // namespace
}  // namespace vornhald::states
