/*
 * Exercises the sequence timeline: where tweens, intervals and callbacks are placed, in what order
 * they fire, and which changes a sequence refuses. A sequence is built first and run afterwards,
 * since adding to it once it has played throws. Callbacks made by Note append names to the shared
 * events list, and the tests compare that list with the expected order after moving the clock.
 * Tests that go through several cases clear the list between them.
 */
#include "TweenTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using tween::Sequence;
using tween::Tweens;
using tweentest::TweenTest;

class SequenceTest : public TweenTest {
protected:
    std::vector<std::string> events;
    // The callback copies the name but reaches events through this, so it must not run after the
    // fixture is gone.
    tween::Tween::Callback Note(std::string name) {
        return [this, name] { events.push_back(name); };
    }
};

TEST_F(SequenceTest, CallbacksRunInTimeOrderWhateverTheStep) {
    struct Case {
        const char* name;
        float step;
    };
    // The large step is longer than the whole 0.3 s timeline, so a single frame passes all the
    // callbacks and their order has to come from their times, not from the frames.
    const Case cases[] = {{"sixty frames a second", 1.0f / 60.0f}, {"one large step", 5.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        float value = 0.0f;
        // Its callback sits at 0.1 s inside, and the sequence is inserted at 0.05 s, so it fires
        // at 0.15 s of the parent.
        auto inner = Sequence::Create()->InsertCallback(0.1f, Note("inner 0.15"));
        Sequence::Create()
            ->InsertCallback(0.3f, Note("0.3"))
            ->InsertCallback(0.1f, Note("0.1"))
            ->Insert(0.0f, Drive(value, 1.0f, 0.25f)->OnComplete(Note("tween ends 0.25")))
            ->InsertCallback(0.2f, Note("0.2"))
            ->Insert(0.05f, inner)
            ->OnComplete(Note("done"));
        SetStep(c.step);
        RunFor(1.0);
        EXPECT_EQ(events, (std::vector<std::string>{"0.1", "inner 0.15", "0.2", "tween ends 0.25",
                                                    "0.3", "done"}));
    }
}

TEST_F(SequenceTest, AppendJoinAndInsertPlaceTweensOnTheTimeline) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    auto sequence = Sequence::Create()
                        ->Append(Drive(a, 1.0f, 1.0f))
                        ->Join(Drive(b, 1.0f, 0.5f))
                        ->Append(Drive(c, 1.0f, 1.0f))
                        ->Insert(0.25f, Drive(d, 1.0f, 0.5f));
    // a fills 0 to 1 s, b joins it at 0, c follows from 1 to 2 s, and d runs from 0.25 to 0.75 s.
    // Neither Join nor Insert lengthens the timeline here, as both end before it does.
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.0f);
    RunFor(0.5);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_NEAR(d, 0.5f, 1e-4f);
    EXPECT_EQ(c, 0.0f);
    RunFor(1.0);
    EXPECT_NEAR(c, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, AppendedTweenStartsWhereThePreviousOneEnded) {
    float x = 0.0f;
    // Both tweens drive x. The second has to read its start value when its turn comes: from 10 to
    // 0 it is at 5 halfway, whereas a start read at creation would be 0 and x would stay there.
    Sequence::Create()->Append(Drive(x, 10.0f, 1.0f))->Append(Drive(x, 0.0f, 1.0f));
    RunFor(1.5);
    EXPECT_NEAR(x, 5.0f, 1e-3f);
}

TEST_F(SequenceTest, NegativeInsertTimeStartsTheTweenPartlyDone) {
    float value = 0.0f;
    auto sequence = Sequence::Create()->Insert(-0.25f, Drive(value, 1.0f, 0.5f));
    // The quarter second before time 0 is cut off, leaving 0.5 - 0.25 = 0.25 s to play.
    EXPECT_FLOAT_EQ(sequence->Duration(), 0.25f);
    RunFrames(1);
    EXPECT_NEAR(value, (0.25f + 1.0f / 60.0f) / 0.5f, 1e-4f);
    // 0.25 s is 15 frames at sixty a second, and one has already run.
    EXPECT_EQ(FramesUntil([&] { return !sequence->IsActive(); }), 14);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
    float a = 0.0f, b = 0.0f;
    auto inner = Sequence::Create()->Append(Drive(a, 1.0f, 0.5f))->OnComplete(Note("inner done"));
    // The interval covers 0 to 0.25 s, inner 0.25 to 0.75 s and b 0.75 to 1.25 s, so the checks at
    // 0.5 s and 1.0 s each land in the middle of a tween.
    Sequence::Create()->AppendInterval(0.25f)->Append(inner)->Append(
        Drive(b, 1.0f, 0.5f)->OnStart(Note("b starts")));
    RunFor(0.5);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    RunFor(0.5);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"inner done", "b starts"}));
}

TEST_F(SequenceTest, DelayOfANestedTweenShiftsItsPlace) {
    float value = 0.0f;
    auto sequence =
        Sequence::Create()->AppendInterval(0.5f)->Append(Drive(value, 1.0f, 0.5f)->SetDelay(0.25f));
    // 0.5 s interval, 0.25 s delay and 0.5 s tween. At 1.0 s the tween has played 0.25 s, half of
    // its length.
    EXPECT_FLOAT_EQ(sequence->Duration(), 1.25f);
    RunFor(1.0);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, CallbacksAtOrBeforeTheStartRunAtEveryRestartLoop) {
    Sequence::Create()
        ->InsertCallback(0.0f, Note("zero"))
        ->InsertCallback(-1.0f, Note("before"))
        ->AppendInterval(0.5f)
        ->SetLoops(2);
    RunFor(1.0);
    // The callback at -1 does not lengthen the loop, but it still sorts ahead of the one at 0.
    EXPECT_EQ(events, (std::vector<std::string>{"before", "zero", "before", "zero"}));
}

TEST_F(SequenceTest, StartCallbacksRunAgainAfterARewind) {
    struct Case {
        const char* name;
        std::function<void(std::shared_ptr<Sequence>)> rewind;
        int starts;
    };
    const Case cases[] = {
        // Restarted a quarter in, then both loops again.
        {"restart", [](std::shared_ptr<Sequence> outer) { outer->Restart(); }, 3},
        {"restart loop of the parent", [](std::shared_ptr<Sequence>) {}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        auto inner =
            Sequence::Create()->InsertCallback(0.0f, Note("inner start"))->AppendInterval(0.5f);
        auto outer = Sequence::Create()
                         ->InsertCallback(0.0f, Note("outer start"))
                         ->Append(inner)
                         ->SetLoops(2)
                         ->SetAutoKill(false);
        RunFor(0.25);
        c.rewind(outer);
        RunFor(1.0);
        outer->Kill();
        std::vector<std::string> expected;
        // Outer comes before inner in each pair, since both callbacks lie at time 0 and the outer
        // one was added first.
        for (int i = 0; i < c.starts; ++i) {
            expected.push_back("outer start");
            expected.push_back("inner start");
        }
        EXPECT_EQ(events, expected);
    }
}

TEST_F(SequenceTest, PausedAtCreationPlaysWhenToldAndKillSkipsCompletion) {
    float value = 0.0f;
    auto sequence = Sequence::Create()->Append(Drive(value, 1.0f, 1.0f));
    sequence->Pause();
    RunFor(0.5);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(sequence->IsPlaying());

    sequence->OnComplete(Note("first"));
    // A second OnComplete replaces the first instead of adding to it.
    sequence->OnComplete(Note("replacement"));
    sequence->Play();
    RunFor(0.5);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    // Killed halfway, the sequence leaves value where it stands and counts as neither complete nor
    // worth a completion callback.
    sequence->Kill();
    RunFor(1.0);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(sequence->IsComplete());

    auto second = Sequence::Create()->AppendInterval(0.1f)->OnComplete(Note("first"));
    second->OnComplete(Note("replacement"));
    RunFor(0.2);
    EXPECT_EQ(events, std::vector<std::string>{"replacement"});
}

TEST_F(SequenceTest, RefusesToNestWhatCannotBeNested) {
    float value = 0.0f;
    auto played = Drive(value, 1.0f, 1.0f);
    // A single frame is enough for the tween to count as started, after which it can no longer be
    // nested.
    RunFrames(1);
    auto sequence = Sequence::Create();
    EXPECT_THROW(sequence->Append(played), std::invalid_argument);
    auto nested = Drive(value, 1.0f, 1.0f);
    Sequence::Create()->Append(nested);
    EXPECT_THROW(sequence->Append(nested), std::invalid_argument);
    // A sequence inside itself would have no finite timeline.
    EXPECT_THROW(sequence->Append(sequence), std::invalid_argument);
    // A null tween (a shortcut that made none) is skipped.
    EXPECT_NO_THROW(sequence->Append(nullptr));

    sequence->AppendInterval(1.0f);
    RunFrames(1);
    // Bad arguments give invalid_argument; changing a sequence that has already played gives
    // logic_error.
    EXPECT_THROW(sequence->AppendInterval(1.0f), std::logic_error);
}

TEST_F(SequenceTest, DelayedCallRunsOnceUnlessKilledFirst) {
    auto call = Tweens::DelayedCall(0.5f, Note("called"));
    auto cancelled = Tweens::DelayedCall(0.5f, Note("cancelled"));
    // An empty callback is accepted, and the call still runs out and becomes inactive like any
    // other.
    auto empty = Tweens::DelayedCall(0.5f, nullptr);
    RunFor(0.25);
    cancelled->Kill();
    RunFor(1.0);
    EXPECT_EQ(events, std::vector<std::string>{"called"});
    EXPECT_FALSE(call->IsActive());
    EXPECT_FALSE(empty->IsActive());

    events.clear();
    Tweens::DelayedCall(0.25f, Note("loop"))->SetLoops(3);
    RunFor(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"loop", "loop", "loop"}));
}

}  // namespace
