/*
 * Checks when routines start, wait, resume and end, using a host script inside a simulated player
 * loop. Loop callbacks and the host's Update leave a marker in a shared string, and a resumed
 * routine copies that marker with the frame number, which shows both the frame and the part of it
 * in which it went on. Other tests count steps and destroyed coroutine frames to see that a
 * stopped or failed routine is really gone. Started routines hold pointers to locals of the test,
 * so those locals must outlive the frames that are run.
 */
#include "RecordingScript.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/PlayerLoop.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Time.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

namespace {

using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;
using engine::Time;
using enginetest::Journal;
using enginetest::RecordingScript;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Where a routine went on after its wait: the frame and the last phase marker set before it.
struct Resumed {
    // Stays -1 as long as the routine has not gone on, which tests use to prove that it never did.
    int frame = -1;
    std::string phase;
};

// Counts its own destruction, so a test can see a coroutine frame go.
struct Sentinel {
    explicit Sentinel(int* destroyed) : destroyed(destroyed) {}
    // Without copies, one coroutine frame adds exactly one to the count.
    Sentinel(const Sentinel&) = delete;
    ~Sentinel() { ++*destroyed; }
    int* destroyed;
};

// The wait is taken by value and so lives in the coroutine frame. The phase is passed as a pointer
// because it must be read on resuming, not on creation. A null out serves inner routines whose
// resumption is of no interest.
template <class Wait>
Routine WaitThenMark(Wait wait, Resumed* out, const std::string* phase) {
    co_yield std::move(wait);
    if (out != nullptr) *out = {Time::frameCount(), *phase};
}

Routine Nothing() { co_return; }

Routine Forever(int* destroyed) {
    // A local of the coroutine, so its destructor runs when the suspended frame is destroyed,
    // although the loop never ends.
    Sentinel sentinel(destroyed);
    while (true) co_yield nullptr;
}

Routine CountFrames(int* steps) {
    while (true) {
        ++*steps;
        co_yield nullptr;
    }
}

class RoutineTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // With the marker set here, a routine resumed before the host's Update would report "pre",
        // one resumed after it "update", and one resumed after the layout phase "layout".
        engine::PlayerLoop::Add(engine::LoopPhase::PreUpdate, [this] { phase = "pre"; });
        engine::PlayerLoop::Add(engine::LoopPhase::Layout, [this] { phase = "layout"; });
        hostObject = GameObject::Create("Host");
        // The raw pointer is valid as long as hostObject keeps the component alive.
        host = hostObject->AddComponent<RecordingScript>(journal, "Host").get();
        host->recordUpdates = false;
    }

    Journal journal;
    std::string phase = "between";
    std::shared_ptr<GameObject> hostObject;
    RecordingScript* host = nullptr;
};

// Each routine is started from the host's Update in frame 1, at steps of 0.1 s.
struct WaitCase {
    const char* name;
    float timeScale;
    // Builds the routine only when the test is ready to start it. As a plain function pointer it
    // takes lambdas without captures, so the state comes in through its arguments.
    Routine (*make)(Resumed*, const std::string*, const int* counter);
    int frame;  // -1: never within the test's frames
    const char* phase;
};

// GoogleTest finds this by name and prints the case's name instead of its raw bytes.
void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }

class RoutineWaitTest : public RoutineTest, public testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesAtTheDocumentedFrameAndPass) {
    const WaitCase& c = GetParam();
    SetStep(0.1f);
    Time::SetTimeScale(c.timeScale);
    int counter = 0;
    Resumed resumed;
    RoutineHandle handle;
    host->onUpdate = [&] {
        phase = "update";
        // Counted before the routine starts and before waiting routines are looked at, so in frame
        // n the predicates see n.
        ++counter;
        if (Time::frameCount() == 1)
            handle = host->StartRoutine(c.make(&resumed, &phase, &counter));
    };
    // Enough frames for the latest case, which resumes in frame 7, and for the case with no
    // expected frame to show that it keeps waiting.
    RunFrames(12);
    EXPECT_EQ(resumed.frame, c.frame);
    if (c.frame > 0) {
        EXPECT_EQ(resumed.phase, c.phase);
    }
    EXPECT_EQ(handle.IsRunning(), c.frame < 0);
}

const WaitCase kWaitCases[] = {
    {"NextFrame", 1.0f,
     [](Resumed* r, const std::string* p, const int*) { return WaitThenMark(nullptr, r, p); }, 2,
     "update"},
    {"ZeroSeconds", 1.0f,
     [](Resumed* r, const std::string* p, const int*) {
         // A wait of no time still gives up the rest of the frame, just like yielding nullptr.
         return WaitThenMark(engine::WaitForSeconds(0.0f), r, p);
     },
     2, "update"},
    {"Seconds", 1.0f,
     [](Resumed* r, const std::string* p, const int*) {
         // Three steps of 0.1 s after frame 1 lead to frame 4.
         return WaitThenMark(engine::WaitForSeconds(0.3f), r, p);
     },
     4, "update"},
    {"SecondsAtHalfSpeed", 0.5f,
     [](Resumed* r, const std::string* p, const int*) {
         // At half speed a frame adds 0.05 s of game time, so 0.3 s takes six frames: 1 + 6 = 7.
         return WaitThenMark(engine::WaitForSeconds(0.3f), r, p);
     },
     7, "update"},
    {"SecondsWithTimeStopped", 0.0f,
     [](Resumed* r, const std::string* p, const int*) {
         // Game time does not advance at scale 0, so the wait cannot end.
         return WaitThenMark(engine::WaitForSeconds(0.3f), r, p);
     },
     -1, ""},
    {"RealtimeAtHalfSpeed", 0.5f,
     [](Resumed* r, const std::string* p, const int*) {
         // Real time ignores the scale, so this again takes three frames.
         return WaitThenMark(engine::WaitForSecondsRealtime(0.3f), r, p);
     },
     4, "update"},
    {"RealtimeWithTimeStopped", 0.0f,
     [](Resumed* r, const std::string* p, const int*) {
         return WaitThenMark(engine::WaitForSecondsRealtime(0.3f), r, p);
     },
     4, "update"},
    {"EndOfFrame", 1.0f,
     [](Resumed* r, const std::string* p, const int*) {
         // Resumes in the frame it was started in, but after the layout phase.
         return WaitThenMark(engine::WaitForEndOfFrame(), r, p);
     },
     1, "layout"},
    {"UntilTrueAlready", 1.0f,
     [](Resumed* r, const std::string* p, const int*) {
         // The predicate is not asked when the wait begins, so even one that is already true costs
         // a frame.
         return WaitThenMark(engine::WaitUntil([] { return true; }), r, p);
     },
     2, "update"},
    {"UntilCounterReachesThree", 1.0f,
     [](Resumed* r, const std::string* p, const int* n) {
         // The counter reaches 3 in the Update of frame 3 and the predicate is asked after it, so
         // the routine goes on in that same frame.
         return WaitThenMark(engine::WaitUntil([n] { return *n >= 3; }), r, p);
     },
     3, "update"},
    {"WhileCounterBelowFour", 1.0f,
     [](Resumed* r, const std::string* p, const int* n) {
         return WaitThenMark(engine::WaitWhile([n] { return *n < 4; }), r, p);
     },
     4, "update"},
    {"NestedWaitingAFrame", 1.0f,
     [](Resumed* r, const std::string* p, const int*) {
         // The outer routine goes on in the frame in which the inner one finishes, without a
         // further frame of delay.
         return WaitThenMark(WaitThenMark(nullptr, nullptr, p), r, p);
     },
     2, "update"},
    {"NestedWaitingForTheEndOfFrame", 1.0f,
     [](Resumed* r, const std::string* p, const int*) {
         // The inner routine ends after the layout phase of frame 1 and the outer one follows in
         // the same pass.
         return WaitThenMark(WaitThenMark(engine::WaitForEndOfFrame(), nullptr, p), r, p);
     },
     1, "layout"},
    {"NestedFinishingAtOnce", 1.0f,
     [](Resumed* r, const std::string* p, const int*) { return WaitThenMark(Nothing(), r, p); }, 2,
     "update"},
};

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Routine, RoutineWaitTest, testing::ValuesIn(kWaitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, TheFirstStepRunsInsideStartRoutine) {
    int steps = 0;
    const RoutineHandle handle = host->StartRoutine(CountFrames(&steps));
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(handle.IsRunning());
    RunFrames(3);
    // One step inside StartRoutine and one in each of the three frames.
    EXPECT_EQ(steps, 4);

    const RoutineHandle done = host->StartRoutine(Nothing());
    EXPECT_FALSE(done.IsRunning());
}

// Each way of ending a routine that waits for ever; it must not step again and its frame must
// be destroyed at once.
TEST_F(RoutineTest, EveryWayOfStoppingEndsTheRoutineAndDestroysItsFrame) {
    struct Case {
        const char* name;
        void (*stop)(RecordingScript& script, const RoutineHandle& handle, const Routine& routine);
        bool stops;
    };
    // Disabling the script is the one case that leaves routines running; deactivating its object
    // or a parent ends them.
    const Case cases[] = {
        {"by handle",
         [](RecordingScript& s, const RoutineHandle& h, const Routine&) { s.StopRoutine(h); },
         true},
        {"by routine",
         [](RecordingScript& s, const RoutineHandle&, const Routine& r) { s.StopRoutine(r); },
         true},
        {"all",
         [](RecordingScript& s, const RoutineHandle&, const Routine&) { s.StopAllRoutines(); },
         true},
        {"object destroyed",
         [](RecordingScript& s, const RoutineHandle&, const Routine&) {
             engine::Object::DestroyImmediate(s.gameObject());
         },
         true},
        {"script destroyed",
         [](RecordingScript& s, const RoutineHandle&, const Routine&) {
             engine::Object::DestroyImmediate(&s);
         },
         true},
        {"object deactivated",
         [](RecordingScript& s, const RoutineHandle&, const Routine&) {
             s.gameObject()->SetActive(false);
         },
         true},
        {"parent deactivated",
         [](RecordingScript& s, const RoutineHandle&, const Routine&) {
             s.transform()->parent()->gameObject()->SetActive(false);
         },
         true},
        {"script disabled",
         [](RecordingScript& s, const RoutineHandle&, const Routine&) { s.SetEnabled(false); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto parent = GameObject::Create("Parent");
        auto object = GameObject::Create("Owner");
        object->transform()->SetParent(parent->transform());
        auto script = object->AddComponent<RecordingScript>(journal, "Owner");
        int destroyed = 0;
        int steps = 0;
        // This Routine stays in scope while the count is checked, so the coroutine frame must go
        // when the routine is stopped and not when the last Routine object does.
        Routine routine = Forever(&destroyed);
        const RoutineHandle handle = script->StartRoutine(routine);
        const RoutineHandle counter = script->StartRoutine(CountFrames(&steps));
        RunFrames(1);

        c.stop(*script, handle, routine);

        EXPECT_EQ(destroyed, c.stops ? 1 : 0);
        EXPECT_EQ(handle.IsRunning(), !c.stops);
        const int stepsBefore = steps;
        RunFrames(2);
        // Stopping by handle or by routine leaves the second routine alone, so it makes two more
        // steps. The other ways of stopping end it as well and the count stands still. Either way,
        // the handle must agree with what the steps show.
        EXPECT_EQ(counter.IsRunning(), steps == stepsBefore + 2);
        engine::Object::DestroyImmediate(parent);
        // Ends the routine that survived disabling, and shows that one already stopped is not
        // destroyed twice.
        EXPECT_EQ(destroyed, 1);
    }
}

TEST_F(RoutineTest, ARoutineMayStopItselfFromItsOwnStep) {
    int steps = 0;
    RoutineHandle self;
    // Passed by value, these are copied into the coroutine frame. Captures would live in the
    // lambda object instead, which the routine could outlive.
    struct Args {
        RecordingScript* host;
        RoutineHandle* self;
        int* steps;
    };
    auto routine = [](Args args) -> Routine {
        while (true) {
            // The stop waits for the second step because the first runs inside StartRoutine,
            // before self has been assigned. The running step still goes on to its co_yield and is
            // the last one.
            if (++*args.steps == 2) args.host->StopRoutine(*args.self);
            co_yield nullptr;
        }
    };
    self = host->StartRoutine(routine({host, &self, &steps}));
    RunFrames(3);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, StoppingTheOuterRoutineStopsTheNestedOne) {
    int destroyed = 0;
    Resumed resumed;
    const RoutineHandle handle =
        host->StartRoutine(WaitThenMark(Forever(&destroyed), &resumed, &phase));
    RunFrames(2);
    host->StopRoutine(handle);
    EXPECT_EQ(destroyed, 1);
    RunFrames(2);
    EXPECT_EQ(resumed.frame, -1);
}

TEST_F(RoutineTest, AnotherScriptCannotStopARoutineItDidNotStart) {
    int steps = 0;
    const RoutineHandle handle = host->StartRoutine(CountFrames(&steps));
    auto other = GameObject::Create("Other")->AddComponent<RecordingScript>(journal, "Other");
    // The call has no effect and raises no error, because a handle works only on the script that
    // started the routine.
    other->StopRoutine(handle);
    EXPECT_TRUE(handle.IsRunning());
}

Routine ThrowAfterAFrame(int* steps) {
    ++*steps;
    co_yield nullptr;
    ++*steps;
    throw std::runtime_error("routine broke");
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsOnlyThatRoutine) {
    int failing = 0;
    int healthy = 0;
    const RoutineHandle broken = host->StartRoutine(ThrowAfterAFrame(&failing));
    const RoutineHandle fine = host->StartRoutine(CountFrames(&healthy));
    RunFrames(3);

    // The first step ran in StartRoutine, and the second threw in frame 1. The healthy routine
    // makes 1 + 3 = 4 steps, so the exception did not disturb the others.
    EXPECT_EQ(failing, 2);
    EXPECT_FALSE(broken.IsRunning());
    EXPECT_TRUE(fine.IsRunning());
    EXPECT_EQ(healthy, 4);
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_EQ(logged()[0].type, engine::LogType::Exception);
    EXPECT_THAT(logged()[0].text, HasSubstr("routine broke"));
    EXPECT_THAT(logged()[0].stack, HasSubstr("engine exception in routine of 'Host'"));
}

TEST_F(RoutineTest, AnExceptionInANestedRoutineEndsTheOuterOneToo) {
    int steps = 0;
    Resumed resumed;
    const RoutineHandle handle =
        host->StartRoutine(WaitThenMark(ThrowAfterAFrame(&steps), &resumed, &phase));
    RunFrames(3);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(resumed.frame, -1);
    EXPECT_FALSE(handle.IsRunning());
    // One exception gives one log entry, not one for each level it ends.
    EXPECT_EQ(logged().size(), 1u);
}

TEST_F(RoutineTest, APredicateThatThrowsOrStopsItsRoutineEndsIt) {
    Resumed thrown;
    const RoutineHandle throwing = host->StartRoutine(WaitThenMark(
        engine::WaitUntil([]() -> bool { throw std::runtime_error("predicate broke"); }), &thrown,
        &phase));
    Resumed stopped;
    RoutineHandle stopping;
    // The handle is captured by reference, as it gets its value only when StartRoutine returns;
    // the predicate is first asked in a later frame.
    stopping = host->StartRoutine(WaitThenMark(engine::WaitUntil([this, &stopping] {
                                                   host->StopRoutine(stopping);
                                                   return true;
                                               }),
                                               &stopped, &phase));
    RunFrames(2);
    EXPECT_FALSE(throwing.IsRunning());
    EXPECT_FALSE(stopping.IsRunning());
    EXPECT_EQ(thrown.frame, -1);
    // The predicate returned true, but the stop it made wins and the routine does not go on.
    EXPECT_EQ(stopped.frame, -1);
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_THAT(logged()[0].text, HasSubstr("predicate broke"));
}

TEST_F(RoutineTest, AnInactiveObjectRefusesToStartRoutines) {
    int steps = 0;
    hostObject->SetActive(false);
    const RoutineHandle handle = host->StartRoutine(CountFrames(&steps));
    // The routine is refused before its first step, with a logged error instead of an exception.
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(handle.IsRunning());
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_EQ(logged()[0].type, engine::LogType::Error);
}

TEST_F(RoutineTest, ARoutineRunsOnlyOnce) {
    int steps = 0;
    Routine routine = CountFrames(&steps);
    host->StartRoutine(routine);
    EXPECT_THROW(host->StartRoutine(routine), std::invalid_argument);
    EXPECT_THROW(host->StartRoutine(Routine()), std::invalid_argument);

    // Yielding a started routine is the same mistake, made inside a routine: logged, and the
    // yielding routine ends.
    const RoutineHandle handle = host->StartRoutine(WaitThenMark(routine, nullptr, &phase));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(logged().size(), 1u);
}

}  // namespace
