/*
 * Tests Juggler, the hub that passes frame events to registered handlers, runs work queued from
 * other threads, and starts routines and delayed calls. A frame runs the update handlers, then the
 * animate handlers, then the queue, and the late update after them. Handlers work as soon as a hub
 * component exists, while routines, delayed calls and the queue also need Execute(). Registrations
 * and the started state are static and outlive a destroyed hub until ResetClassState(). Recorders
 * write into one log, so comparing it checks both who was called and in which order.
 */
#include "core/juggler/Juggler.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Time.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vornhald {
namespace {

// A handler of every kind that writes its calls into a shared log; `onUpdate` lets a test act
// from inside the dispatch.
class Recorder : public IUpdateHandler,
                 public IAnimateHandler,
                 public ILateUpdateHandler,
                 public IPauseHandler,
                 public IFocusHandler,
                 public IQuitHandler {
public:
    // The log is held by reference and shared by the recorders of a test, which is what makes the
    // order between them visible. It has to outlive them.
    Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    void OnUpdate() override {
        // Logged before the hooks run, so a handler that removes itself or throws still shows as
        // called.
        log_.push_back(name_);
        if (onUpdate) onUpdate();
        if (!once) return;
        // The hook is cleared before it is called. A hook that throws is thus used up and does not
        // throw again in the next frame, and the local copy stays alive while it runs.
        const auto call = std::exchange(once, nullptr);
        call();
    }
    void AdvanceTime(float dt) override {
        log_.push_back(name_ + " animate");
        deltas.push_back(dt);
    }
    void OnLateUpdate() override { log_.push_back(name_ + " late"); }
    void OnPause(bool pauseStatus) override {
        log_.push_back(name_ + (pauseStatus ? " paused" : " resumed"));
    }
    void OnFocus(bool hasFocus) override {
        log_.push_back(name_ + (hasFocus ? " focused" : " unfocused"));
    }
    void OnQuit() override { log_.push_back(name_ + " quit"); }

    // Every call, or only the next one.
    std::function<void()> onUpdate;
    std::function<void()> once;
    std::vector<float> deltas;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

class JugglerTest : public testsupport::EngineTest {
public:
    // Public for the table cases, which act on the fixture from lambdas.
    Recorder& Make(const std::string& name) {
        // A name already in use gets a new recorder and the old one is destroyed. Juggler is given
        // plain addresses, so the old recorder must be unregistered before that.
        recorders[name] = std::make_unique<Recorder>(name, log);
        return *recorders[name];
    }
    Recorder& R(const std::string& name) { return *recorders.at(name); }

protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Creates the hub without calling Execute(), so tests can look at the state before the
        // start; those that need routines or the queue call it themselves.
        hubObject = engine::GameObject::Create("Juggler");
        hubObject->AddComponent<Juggler>();
    }

    // What one frame logged.
    std::vector<std::string> Frame() {
        // Cleared before the frame and not after it, so the result leaves out earlier entries, and
        // the frame's own entries remain in log afterwards.
        log.clear();
        RunFrames(1);
        return log;
    }

    // Searches the engine's log for messages such as caught exceptions, not the recorders' log.
    bool Logged(const std::string& text) const {
        for (const auto& line : logged()) {
            if (line.text.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::shared_ptr<engine::GameObject> hubObject;
    // Declared before the recorders, which refer to it, and therefore destroyed after them.
    std::vector<std::string> log;
    std::map<std::string, std::unique_ptr<Recorder>> recorders;
};

using Names = std::vector<std::string>;

// The rules of a running update pass: a removal counts at once, an addition waits for the next
// frame, and the handlers that stay keep their order. Each case lists two frames, because a wrong
// position often shows only in the second.
TEST_F(JugglerTest, UpdateDispatchHonoursChangesMadeDuringIt) {
    struct Case {
        const char* name;
        // Acts from inside the first frame's dispatch.
        std::function<void(JugglerTest&)> arrange;
        Names firstFrame;
        Names secondFrame;
    };
    const std::vector<Case> cases = {
        {"plain registration order", [](JugglerTest&) {}, {"A", "B", "C"}, {"A", "B", "C"}},
        {"A removes B",
         [](JugglerTest& t) {
             // B has not been reached when A removes it, so it is already missing from the first
             // frame. The hook runs in the second frame too, where the removal finds nothing.
             t.R("A").onUpdate = [&t] { Juggler::RemoveUpdateHandler(&t.R("B")); };
         },
         {"A", "C"},
         {"A", "C"}},
        {"B removes itself",
         [](JugglerTest& t) {
             // B is removed during its own call: the pass must go on with C and neither skip it
             // nor stop.
             t.R("B").onUpdate = [&t] { Juggler::RemoveUpdateHandler(&t.R("B")); };
         },
         {"A", "B", "C"},
         {"A", "C"}},
        {"A registers D: first called next frame",
         [](JugglerTest& t) { t.R("A").once = [&t] { Juggler::AddUpdateHandler(&t.R("D")); }; },
         {"A", "B", "C"},
         {"A", "B", "C", "D"}},
        {"the last handler registers D",
         [](JugglerTest& t) { t.R("C").once = [&t] { Juggler::AddUpdateHandler(&t.R("D")); }; },
         {"A", "B", "C"},
         {"A", "B", "C", "D"}},
        {"D registered and removed in one dispatch is never called",
         [](JugglerTest& t) {
             // Both hooks run in each frame, so D is added by A and taken back by B while it still
             // waits for its first call.
             t.R("A").onUpdate = [&t] { Juggler::AddUpdateHandler(&t.R("D")); };
             t.R("B").onUpdate = [&t] { Juggler::RemoveUpdateHandler(&t.R("D")); };
         },
         {"A", "B", "C"},
         {"A", "B", "C"}},
        {"A removes and registers C again: C moves behind the pending handlers",
         [](JugglerTest& t) {
             // C loses its place before its turn and so misses the first frame. Handlers already
             // registered go first in the second frame, followed by the additions in the order
             // they were made: A, B, then D, C.
             t.R("A").once = [&t] {
                 Juggler::RemoveUpdateHandler(&t.R("C"));
                 Juggler::AddUpdateHandler(&t.R("D"));
                 Juggler::AddUpdateHandler(&t.R("C"));
             };
         },
         {"A", "B"},
         {"A", "B", "D", "C"}},
        {"removing an unknown handler changes nothing",
         [](JugglerTest& t) {
             // D exists as a recorder but was never registered.
             t.R("A").onUpdate = [&t] { Juggler::RemoveUpdateHandler(&t.R("D")); };
         },
         {"A", "B", "C"},
         {"A", "B", "C"}},
        {"a handler registered twice is called twice; one removal takes one away",
         [](JugglerTest& t) {
             // Made after A, B and C are registered, so the order becomes A, B, C, A.
             Juggler::AddUpdateHandler(&t.R("A"));
             // When B runs, the first A has been called and C is due next. The removal takes the
             // earlier A, so the last one still runs in this frame and B, C, A remain.
             t.R("B").once = [&t] { Juggler::RemoveUpdateHandler(&t.R("A")); };
         },
         {"A", "B", "C", "A"},
         {"B", "C", "A"}},
        {"removing a handler that is due next takes that registration",
         [](JugglerTest& t) {
             Juggler::AddUpdateHandler(&t.R("A"));
             // The same four registrations, but C runs right before the second A. That one is due
             // next and is the one taken: the first frame ends after C, and A, B, C remain.
             t.R("C").once = [&t] { Juggler::RemoveUpdateHandler(&t.R("A")); };
         },
         {"A", "B", "C"},
         {"A", "B", "C"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New recorders for each case, so no hook of the case before is left.
        for (const char* name : {"A", "B", "C", "D"}) Make(name);
        for (const char* name : {"A", "B", "C"}) Juggler::AddUpdateHandler(&R(name));
        c.arrange(*this);

        EXPECT_EQ(Frame(), c.firstFrame);
        EXPECT_EQ(Frame(), c.secondFrame);

        // A and D stand here twice to take away a second registration as well. Removing one that
        // is not there does nothing.
        for (const char* name : {"A", "B", "C", "D", "A", "D"}) {
            Juggler::RemoveUpdateHandler(&R(name));
        }
        // Ends the whole table on failure, because a handler left registered would point to a
        // recorder that the next case destroys.
        ASSERT_EQ(Frame(), Names{}) << "the case left handlers behind";
    }
}

// After the first frame D is registered but has not been called yet. A removal between frames has
// to find it among the waiting additions as well.
TEST_F(JugglerTest, PendingHandlerRemovedBeforeTheNextDispatchIsNeverCalled) {
    Make("A");
    Make("D");
    R("A").once = [this] { Juggler::AddUpdateHandler(&R("D")); };
    Juggler::AddUpdateHandler(&R("A"));
    EXPECT_EQ(Frame(), Names{"A"});
    Juggler::RemoveUpdateHandler(&R("D"));
    EXPECT_EQ(Frame(), Names{"A"});
}

TEST_F(JugglerTest, AnimateHandlersFollowUpdateHandlersWithOneDeltaTime) {
    // With the time scale of 0.5 the step of 0.1 becomes a delta of 0.05, the value both handlers
    // must receive.
    SetStep(0.1f);
    engine::Time::SetTimeScale(0.5f);
    for (const char* name : {"A", "B", "E", "F"}) Make(name);
    Juggler::AddUpdateHandler(&R("A"));
    Juggler::AddUpdateHandler(&R("B"));
    // Registered by an update handler: animated in the same frame, after every update handler.
    R("A").once = [this] {
        Juggler::AddAnimateHandler(&R("E"));
        Juggler::AddAnimateHandler(&R("F"));
    };

    EXPECT_EQ(Frame(), (Names{"A", "B", "E animate", "F animate"}));
    EXPECT_EQ(R("E").deltas, std::vector<float>{0.05f});
    EXPECT_EQ(R("F").deltas, std::vector<float>{0.05f});
}

// A throwing handler cuts the frame short, so C, the animate handler and the queue get no turn in
// it. None of them may be lost, nor may D, which was added just before the throw.
TEST_F(JugglerTest, ThrowingHandlerEndsTheStepButLosesNoHandler) {
    // Needed for the queued action, which could not start without it.
    Juggler::Execute();
    for (const char* name : {"A", "B", "C", "D", "F", "E"}) Make(name);
    for (const char* name : {"A", "B", "C"}) Juggler::AddUpdateHandler(&R(name));
    Juggler::AddAnimateHandler(&R("E"));
    R("B").once = [this] {
        Juggler::AddUpdateHandler(&R("D"));
        throw std::runtime_error("handler failed");
    };
    Juggler::EnqueueInMainThread([this] { log.push_back("queued"); });

    EXPECT_EQ(Frame(), (Names{"A", "B"}));
    EXPECT_TRUE(Logged("handler failed"));
    // Registered between frames while the dispatch counts as unfinished: it waits its turn.
    Juggler::AddUpdateHandler(&R("F"));
    // The pass begins again at A, with the old order first and then D and F as they were added. B
    // does not throw again because its hook is used up, so this frame also reaches E and the
    // queue.
    EXPECT_EQ(Frame(), (Names{"A", "B", "C", "D", "F", "E animate", "queued"}));
}

// Execute() is left out on purpose: these four kinds of handler depend only on the hub component.
TEST_F(JugglerTest, NotificationsReachTheirBlocksWithoutExecute) {
    Make("A");
    Juggler::AddLateUpdateHandler(&R("A"));
    Juggler::AddPauseHandler(&R("A"));
    Juggler::AddFocusHandler(&R("A"));
    Juggler::AddQuitHandler(&R("A"));

    EXPECT_EQ(Frame(), Names{"A late"});
    // Drops the late update entry of the frame, which would otherwise precede the notifications.
    log.clear();
    app().NotifyPause(true);
    app().NotifyPause(false);
    app().NotifyFocus(false);
    app().NotifyFocus(true);
    app().Quit();
    EXPECT_EQ(log, (Names{"A paused", "A resumed", "A unfocused", "A focused", "A quit"}));
}

// Only the enqueueing happens on the worker. The action waits in the queue until the main thread
// drains it, after the animate handlers of the next frame.
TEST_F(JugglerTest, WorkFromAnotherThreadRunsOnTheMainThreadAfterTheAnimateHandlers) {
    Juggler::Execute();
    Make("E");
    Juggler::AddAnimateHandler(&R("E"));
    const auto mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread worker([&] {
        Juggler::EnqueueInMainThread([&] {
            ranOn = std::this_thread::get_id();
            log.push_back("from worker");
            // Enqueued during the drain on the main thread: runs in this same drain.
            Juggler::EnqueueInMainThread([&] { log.push_back("nested"); });
        });
    });
    // Joined before the frame, so the action is certainly queued by then and the worker no longer
    // runs when the log is written.
    worker.join();

    EXPECT_EQ(Frame(), (Names{"E animate", "from worker", "nested"}));
    EXPECT_EQ(ranOn, mainThread);
}

// A failed start is different from an action that throws: it ends the drain. The entry being
// started is already out of the queue and is lost, while the next one stays.
TEST_F(JugglerTest, FailingQueuedStartLeavesTheRestForTheNextDrain) {
    // Before Execute the queue's routine start fails; what stands behind it waits.
    Juggler::EnqueueInMainThread([this] { log.push_back("first"); });
    Juggler::EnqueueInMainThread([this] { log.push_back("second"); });
    EXPECT_EQ(Frame(), Names{});
    EXPECT_TRUE(Logged("Juggler is not started yet!"));

    Juggler::Execute();
    // "first" does not come back after Execute(), since its one attempt was used up by the failed
    // start.
    EXPECT_EQ(Frame(), Names{"second"});
}

// Here the start succeeds and the action itself throws. The exception is logged and the next entry
// still runs in the same frame.
TEST_F(JugglerTest, ThrowingQueuedActionIsLoggedAndTheDrainGoesOn) {
    Juggler::Execute();
    Juggler::EnqueueInMainThread([] { throw std::runtime_error("queued action failed"); });
    Juggler::EnqueueInMainThread([this] { log.push_back("second"); });
    EXPECT_EQ(Frame(), Names{"second"});
    EXPECT_TRUE(Logged("queued action failed"));
}

TEST_F(JugglerTest, EnqueuedRoutineStartsAtTheDrain) {
    Juggler::Execute();
    struct Steps {
        // The log is passed as a parameter, because the coroutine keeps its parameters across the
        // yield.
        static engine::Routine Run(std::vector<std::string>* log) {
            log->push_back("first step");
            co_yield nullptr;
            log->push_back("second step");
        }
    };
    Juggler::EnqueueInMainThread(Steps::Run(&log));
    // Frame() clears the log first, so finding the first step here shows that it did not run while
    // being enqueued. The yield puts the second step into the following frame.
    EXPECT_EQ(Frame(), Names{"first step"});
    EXPECT_EQ(Frame(), Names{"second step"});
}

TEST_F(JugglerTest, InvokeCallsAfterTheDelayNeverInsideTheCall) {
    Juggler::Execute();
    SetStep(0.1f);
    Juggler::Invoke(0.0f, [this] { log.push_back("zero"); });
    // A negative delay counts as zero and keeps its place in the order of the calls.
    Juggler::Invoke(-1.0f, [this] { log.push_back("negative"); });
    // With steps of 0.1, a delay of 0.3 is reached in the third frame, which leaves the second one
    // empty.
    Juggler::Invoke(0.3f, [this] { log.push_back("later"); });
    EXPECT_TRUE(log.empty());

    EXPECT_EQ(Frame(), (Names{"zero", "negative"}));
    EXPECT_EQ(Frame(), Names{});
    EXPECT_EQ(Frame(), Names{"later"});
}

// Covers one to four arguments, each time with a callable that takes exactly that many.
TEST_F(JugglerTest, InvokePassesTheArgumentsCapturedAtTheCall) {
    Juggler::Execute();
    std::string text = "one";
    int number = 2;
    Juggler::Invoke(
        0.0f, [this](std::string a) { log.push_back(a); }, text);
    Juggler::Invoke(
        0.0f, [this](std::string a, int b) { log.push_back(a + std::to_string(b)); }, text, number);
    Juggler::Invoke(
        0.0f, [this](std::string a, int b, char c) { log.push_back(a + std::to_string(b) + c); },
        text, number, 'x');
    Juggler::Invoke(
        0.0f,
        [this](std::string a, int b, char c, double d) {
            log.push_back(a + std::to_string(b) + c + std::to_string(static_cast<int>(d)));
        },
        text, number, 'x', 4.0);
    // Changed after the calls but before the frame that runs them; the old values must appear, so
    // the arguments have to be copied at the call.
    text = "changed";
    number = 9;
    EXPECT_EQ(Frame(), (Names{"one", "one2", "one2x", "one2x4"}));
}

// The action waits for frameCount + 1 ends of frame. With -1 there is nothing to wait for and it
// runs inside the call; with 0 it runs at the end of the calling frame; with 2 it runs at the
// third end, two frames later.
TEST_F(JugglerTest, InvokeAfterWaitFrameWaitsFrameCountPlusOneEndsOfFrame) {
    struct Case {
        int frameCount;
        bool insideCall;
        // Frames after the calling one whose end runs the action.
        int framesLater;
    };
    const Case cases[] = {{-1, true, 0}, {0, false, 0}, {1, false, 1}, {2, false, 2}};
    Juggler::Execute();
    Make("L");
    Make("U");
    Juggler::AddLateUpdateHandler(&R("L"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frameCount);
        log.clear();
        bool ranInsideCall = false;
        // Frame numbers are not negative, so -1 means that it has not happened yet.
        int ranInFrame = -1;
        int calledInFrame = -1;
        // The call is made from an update handler, so the end of the calling frame still lies
        // ahead and is the first one counted.
        R("U").once = [&] {
            calledInFrame = engine::Time::frameCount();
            Juggler::InvokeAfterWaitFrame(
                [&] {
                    ranInFrame = engine::Time::frameCount();
                    log.push_back("action");
                },
                c.frameCount);
            // Read right after the call returns: a frame number already set means that the action
            // ran inside it.
            ranInsideCall = ranInFrame != -1;
        };
        Juggler::AddUpdateHandler(&R("U"));
        // Four frames leave room for the longest wait, which ends in the third. RunFrames is used
        // directly because Frame() would clear the log.
        RunFrames(4);
        Juggler::RemoveUpdateHandler(&R("U"));

        EXPECT_EQ(ranInsideCall, c.insideCall);
        EXPECT_EQ(ranInFrame - calledInFrame, c.framesLater);
        if (!c.insideCall) {
            // At the end of its frame: after that frame's late update.
            const auto action = std::find(log.begin(), log.end(), "action");
            ASSERT_NE(action, log.end());
            // L writes one entry a frame, so the entries before the action count the ends waited
            // for. A frameCount of 2 gives three.
            EXPECT_EQ(std::count(log.begin(), action, "L late"), c.framesLater + 1);
        }
    }
}

// A named call, so that the two tests below can run the same table against a hub that is not
// started and one that is destroyed.
struct RoutineOperation {
    const char* name;
    std::function<void()> call;
};

// The smallest valid routine: it yields once and then ends.
engine::Routine Idle() { co_yield nullptr; }

// The operations that need the started hub. The stops get an empty handle and a routine that never
// ran, so the state of the hub has to be checked before the argument.
std::vector<RoutineOperation> RoutineOperations() {
    return {
        {"StartRoutine", [] { Juggler::StartRoutine(Idle()); }},
        {"StopRoutine by handle", [] { Juggler::StopRoutine(engine::RoutineHandle{}); }},
        {"StopRoutine by routine", [] { Juggler::StopRoutine(Idle()); }},
        {"Invoke", [] { Juggler::Invoke(0.0f, [] {}); }},
        {"Invoke with an argument",
         [] {
             Juggler::Invoke(
                 0.0f, [](int) {}, 1);
         }},
        {"InvokeAfterWaitFrame", [] { Juggler::InvokeAfterWaitFrame([] {}, 0); }},
    };
}

// The hub exists here but has not been started, which is an error of the caller and therefore
// throws.
TEST_F(JugglerTest, RoutineOperationsBeforeExecuteFail) {
    for (const auto& operation : RoutineOperations()) {
        SCOPED_TRACE(operation.name);
        try {
            operation.call();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Juggler is not started yet!");
        }
    }
}

// Once the hub is gone the same operations turn quiet, so code that runs during shutdown needs no
// check of its own. This holds whether or not Execute() was called.
TEST_F(JugglerTest, RoutineOperationsAfterTheHubIsDestroyedDoNothing) {
    // The hub is destroyed in the first pass, so in the second one Execute() itself runs without a
    // living hub.
    for (bool executed : {false, true}) {
        SCOPED_TRACE(executed);
        if (executed) Juggler::Execute();
        engine::Object::DestroyImmediate(hubObject);
        for (const auto& operation : RoutineOperations()) {
            SCOPED_TRACE(operation.name);
            EXPECT_NO_THROW(operation.call());
        }
        int calls = 0;
        EXPECT_FALSE(Juggler::StartRoutine(Idle()).IsRunning());
        Juggler::Invoke(0.0f, [&] { ++calls; });
        // With a living hub, -1 would run the action inside the call; here not even that may
        // happen.
        Juggler::InvokeAfterWaitFrame([&] { ++calls; }, -1);
        RunFrames(2);
        EXPECT_EQ(calls, 0);
    }
}

// Handlers and the started state are static and would otherwise be seen by the next hub.
TEST_F(JugglerTest, ResetClassStateForgetsHandlersTheDestroyedHubAndTheStart) {
    Juggler::Execute();
    Make("A");
    Juggler::AddUpdateHandler(&R("A"));
    engine::Object::DestroyImmediate(hubObject);

    Juggler::ResetClassState();
    hubObject = engine::GameObject::Create("Juggler");
    hubObject->AddComponent<Juggler>();
    EXPECT_FALSE(Logged("There must be only one Juggler!"));
    // A was never removed, yet the new hub does not call it.
    EXPECT_EQ(Frame(), Names{});
    // The earlier Execute() no longer counts, so the new hub has to be started itself.
    EXPECT_THROW(Juggler::StartRoutine(Idle()), std::runtime_error);
    Juggler::Execute();
    EXPECT_TRUE(Juggler::StartRoutine(Idle()).IsRunning());
}

TEST_F(JugglerTest, StartedRoutinesRunOnTheHubAndStopByHandleOrRoutine) {
    Juggler::Execute();
    struct Ticks {
        // The name is taken by value, so the coroutine owns its copy for as long as it runs.
        static engine::Routine Run(std::vector<std::string>* log, std::string name) {
            for (;;) {
                log->push_back(name);
                co_yield nullptr;
            }
        }
    };
    const auto byHandle = Juggler::StartRoutine(Ticks::Run(&log, "h"));
    // Kept in a variable because the routine itself is what StopRoutine gets later.
    const auto routine = Ticks::Run(&log, "r");
    Juggler::StartRoutine(routine);
    EXPECT_EQ(log, (Names{"h", "r"})) << "the first step runs inside the start";

    // Each running routine makes one step a frame, in the order of their starts.
    EXPECT_EQ(Frame(), (Names{"h", "r"}));
    Juggler::StopRoutine(byHandle);
    EXPECT_EQ(Frame(), Names{"r"});
    Juggler::StopRoutine(routine);
    EXPECT_EQ(Frame(), Names{});
}

// A second hub is refused with a logged message and not with an exception; its component stays but
// has no effect.
TEST_F(JugglerTest, OnlyOneHubMayLive) {
    Juggler::Execute();
    auto second = engine::GameObject::Create("Second");
    second->AddComponent<Juggler>();
    EXPECT_TRUE(Logged("There must be only one Juggler!"));

    // The refused hub dispatches nothing: handlers still hear each notification once.
    Make("A");
    Juggler::AddUpdateHandler(&R("A"));
    Juggler::AddLateUpdateHandler(&R("A"));
    Juggler::AddPauseHandler(&R("A"));
    // Each entry appears once; a second active hub would have doubled them.
    EXPECT_EQ(Frame(), (Names{"A", "A late"}));
    log.clear();
    app().NotifyPause(true);
    EXPECT_EQ(log, Names{"A paused"});
    Juggler::RemoveUpdateHandler(&R("A"));
    Juggler::RemoveLateUpdateHandler(&R("A"));

    // The refused hub going away leaves the first one working.
    engine::Object::DestroyImmediate(second);
    int calls = 0;
    Juggler::Invoke(0.0f, [&] { ++calls; });
    RunFrames(1);
    EXPECT_EQ(calls, 1);

    // Once the registered hub is gone, a new one may register.
    engine::Object::DestroyImmediate(hubObject);
    auto third = engine::GameObject::Create("Third");
    // The message of the refused hub is still in the log, so searching for it would prove nothing.
    // An unchanged number of lines shows that the third hub was accepted.
    const size_t before = logged().size();
    third->AddComponent<Juggler>();
    EXPECT_EQ(logged().size(), before);
}

}  // namespace
}  // namespace vornhald
