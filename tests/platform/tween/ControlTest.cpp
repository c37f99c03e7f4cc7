/*
 * Checks what happens to tweens when code steers them: killing, completing, restarting, reversing,
 * pausing, and waiting for their end. A test builds a tween or sequence on a local float, runs
 * simulated time, issues a command, and compares the float with the value expected at that moment.
 * Callbacks append names to a shared list, so the order of events is checked along with the
 * values. The last test clears the player loop itself and checks that what the callbacks held is
 * released.
 */
#include "TweenTestSupport.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/PlayerLoop.h"
#include "platform/tasks/Until.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using tween::Sequence;
using tween::Tweens;
using tweentest::TweenTest;

class ControlTest : public TweenTest {
protected:
    std::vector<std::string> events;
    // Moves the value to 10 in one second and records completion and kill. From 0 the value is ten
    // times the seconds played, so 0.25 s gives 2.5 and 0.5 s gives 5. The callbacks capture the
    // fixture, which owns the event list.
    std::shared_ptr<tween::Tweener<float>> Watched(float& value) {
        return Drive(value, 10.0f, 1.0f)
            ->OnComplete([this] { events.push_back("complete"); })
            ->OnKill([this] { events.push_back("kill"); });
    }
};

TEST_F(ControlTest, KillStopsWhereItStandsOrAtTheEnd) {
    struct Case {
        const char* name;
        bool complete;
        float value;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"without completing", false, 5.0f, {"kill"}},
        {"completing", true, 10.0f, {"complete", "kill"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        float value = 0.0f;
        auto tween = Watched(value);
        RunFor(0.5);
        tween->Kill(c.complete);
        // A further second would carry a tween that was still running on to 10, so the 5 expected
        // in the first case shows that it stopped.
        RunFor(1.0);
        EXPECT_NEAR(value, c.value, 1e-3f);
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(tween->IsActive());
        EXPECT_TRUE(tween->isDone());
    }
}

TEST_F(ControlTest, CompleteRunsEverythingOnTheWayInOrder) {
    float value = 0.0f;
    auto sequence = Sequence::Create()
                        ->AppendCallback([&] { events.push_back("start"); })
                        ->Append(Watched(value))
                        ->AppendCallback([&] { events.push_back("after"); })
                        ->OnComplete([&] { events.push_back("sequence complete"); });
    RunFrames(1);
    // One call finishes the whole sequence: the float jumps to its end, and the remaining
    // callbacks run in sequence order. The nested tween's "kill" comes last, after the sequence's
    // own completion, because it is killed together with the sequence and not when its own part
    // ends.
    sequence->Complete();
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "after", "sequence complete",
                                                "kill"}));
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(ControlTest, RestartGoesBackToTheStartAndPlaysAgain) {
    float value = 0.0f;
    auto tween = Watched(value)->SetDelay(0.5f);
    RunFor(1.0);
    // Half of the second went to the delay, so the tween has played 0.5 s and stands at 5.
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    tween->Restart();
    EXPECT_EQ(value, 0.0f);
    RunFor(0.4);
    EXPECT_EQ(value, 0.0f);  // the delay again
    // Passing false skips the delay, so the one second that follows is enough to reach 10. With
    // the delay it would stop at 5.
    tween->Restart(false);
    RunFor(1.0);
    EXPECT_FLOAT_EQ(value, 10.0f);
    // A single pair of events for three starts: the restarts themselves report neither completion
    // nor kill.
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(ControlTest, PlayBackwardsStopsAtTheStart) {
    float value = 0.0f;
    // Without this the tween would be killed on completion and could not be played backwards
    // afterwards.
    auto tween = Watched(value)->SetAutoKill(false);
    RunFor(1.0);
    ASSERT_TRUE(tween->IsComplete());
    tween->PlayBackwards();
    RunFor(0.25);
    // A quarter of a second back from the end: 10 - 2.5 = 7.5.
    EXPECT_NEAR(value, 7.5f, 1e-3f);
    EXPECT_FALSE(tween->IsComplete());
    RunFor(1.0);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tween->IsPlaying());
    // Reaching the start stops the tween but does not kill it, so it can be played forward again.
    EXPECT_TRUE(tween->IsActive());
    tween->PlayForward();
    RunFor(0.5);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
}

TEST_F(ControlTest, WithoutAutoKillACompletedTweenCanBeReused) {
    float value = 0.0f;
    auto tween = Watched(value)->SetAutoKill(false);
    RunFor(1.0);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_TRUE(tween->IsActive());
    EXPECT_FALSE(tween->IsPlaying());
    // Changed from outside so that a restart that read the float again would begin at 3 and not at
    // 0.
    value = 3.0f;
    tween->Restart();
    EXPECT_EQ(value, 0.0f);  // from the start value it read the first time
    RunFor(1.0);
    EXPECT_FLOAT_EQ(value, 10.0f);
    // Two full runs give two completions and no kill; that event comes with the explicit Kill
    // below.
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "complete"}));
    tween->Kill();
    EXPECT_EQ(events.back(), "kill");
}

TEST_F(ControlTest, PauseHoldsTheTweenAndTogglePauseFlips) {
    float value = 0.0f;
    auto tween = Watched(value);
    RunFor(0.25);
    tween->Pause();
    RunFor(1.0);
    EXPECT_NEAR(value, 2.5f, 1e-3f);
    tween->TogglePause();
    EXPECT_TRUE(tween->IsPlaying());
    RunFor(0.25);
    // The paused second does not count: 0.25 s before and 0.25 s after add up to 0.5 s of play.
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    tween->TogglePause();
    EXPECT_FALSE(tween->IsPlaying());
}

TEST_F(ControlTest, KillByTargetIdOrAll) {
    auto first = engine::GameObject::Create("First");
    auto second = engine::GameObject::Create("Second");
    float a = 0.0f, b = 0.0f, c = 0.0f;
    auto byFirst = Drive(a, 1.0f, 1.0f)->SetTarget(first->transform());
    auto bySecond = Drive(b, 1.0f, 1.0f)->SetTarget(second->transform());
    auto byId = Drive(c, 1.0f, 1.0f)->SetId("flight");
    EXPECT_EQ(Tweens::Kill(first->transform()), 1);
    EXPECT_FALSE(byFirst->IsActive());
    EXPECT_TRUE(bySecond->IsActive());
    // The true completes the tween before killing it, which is why the float reaches its end value
    // without a frame being run.
    EXPECT_EQ(Tweens::KillById("flight", true), 1);
    EXPECT_FLOAT_EQ(c, 1.0f);
    // The two earlier kills removed their tweens from the count, so one is left.
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_FALSE(bySecond->IsActive());
}

TEST_F(ControlTest, WaitingCodeHearsCompletionOrKill) {
    float value = 0.0f;
    auto finishing = Drive(value, 1.0f, 0.5f);
    auto killed = Drive(value, 1.0f, 5.0f);
    int listeners = 0;
    finishing->OnCompleted([&] { ++listeners; });
    finishing->OnCompleted([&] { ++listeners; });
    auto waitFinish = tasks::Until(finishing);
    auto waitKill = tasks::Until(killed);
    RunFor(0.25);
    EXPECT_FALSE(waitFinish.IsCompleted());
    killed->Kill();
    EXPECT_TRUE(waitKill.IsCompleted());
    RunFor(0.5);
    EXPECT_TRUE(waitFinish.IsCompleted());
    // Both listeners are kept and each has run once; the second did not replace the first.
    EXPECT_EQ(listeners, 2);
    // Already done: the listener runs at once.
    finishing->OnCompleted([&] { ++listeners; });
    EXPECT_EQ(listeners, 3);
}

TEST_F(ControlTest, KillFromItsOwnCallbackStopsTheRest) {
    // Declared before it is assigned because the callback below refers to it. The callback runs in
    // a later frame, when the assignment is done.
    std::shared_ptr<Sequence> sequence;
    sequence = Sequence::Create()
                   ->InsertCallback(0.1f,
                                    [&] {
                                        events.push_back("first");
                                        sequence->Kill();
                                    })
                   ->InsertCallback(0.2f, [&] { events.push_back("second"); })
                   ->OnComplete([&] { events.push_back("complete"); });
    // One step of a second passes both callback times, so the kill has to stop the sequence in the
    // middle of an update, before the second callback and the completion.
    SetStep(1.0f);
    RunFrames(1);
    EXPECT_EQ(events, std::vector<std::string>{"first"});
}

TEST_F(ControlTest, FromAndRelative) {
    float from = 1.0f;
    // From turns the given value into the start and the current one into the end, so this runs
    // from 5 back to 1.
    auto backwards = Drive(from, 5.0f, 1.0f)->From();
    EXPECT_FLOAT_EQ(from, 5.0f);  // jumps to the new start at once
    float relative = 2.0f;
    // The 3 is an offset here: the tween ends at 2 + 3 = 5. The returned pointer is dropped, and
    // the tween still runs to its end.
    Drive(relative, 3.0f, 1.0f)->SetRelative();
    float relativeFrom = 2.0f;
    // Both rules together: it starts at 2 + 3 = 5 and returns to 2.
    Drive(relativeFrom, 3.0f, 1.0f)->From(true);
    EXPECT_FLOAT_EQ(relativeFrom, 5.0f);
    RunFor(1.0);
    EXPECT_FLOAT_EQ(from, 1.0f);
    EXPECT_FLOAT_EQ(relative, 5.0f);
    EXPECT_FLOAT_EQ(relativeFrom, 2.0f);
}

// The engine's end clears the player loop: its tweens stop there and let go of what their
// callbacks hold (a waiting coroutine's source), without running them, instead of keeping it
// until the next tween or the process's exit.
TEST_F(ControlTest, TweensOfAnEndedLoopLetGoOfTheirCallbacksAtOnce) {
    float value = 0.0f;
    const auto held = std::make_shared<int>(0);
    // A weak pointer, so that the test does not keep the tween alive itself and can see it go.
    const std::weak_ptr<tween::Tweener<float>> tween =
        Drive(value, 10.0f, 1.0f)->OnComplete([this, held] {
            (void)held;
            events.push_back("complete");
        });
    RunFor(0.5);

    engine::PlayerLoop::Clear();

    // The callback held the second reference, so a count of 1 means that the callback itself was
    // destroyed.
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_TRUE(tween.expired());
    EXPECT_TRUE(events.empty());
}

}  // namespace
