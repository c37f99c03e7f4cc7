/*
 * Pins down how loop count and loop type map elapsed time to a value, for single tweens and for
 * sequences. The tests start tweens on local floats, move the engine clock on with RunFor or
 * RunFrames, then compare the floats with values worked out by hand. The tweens hold those floats
 * by reference, so a tween must be finished or killed before its float goes out of scope.
 */
#include "TweenTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tween::LoopType;
using tween::Sequence;
using tween::Tweens;
using tweentest::TweenTest;

class LoopTest : public TweenTest {};

TEST_F(LoopTest, ValueOverLoops) {
    struct Case {
        const char* name;
        LoopType type;
        int loops;
        double at;
        float expected;
        bool complete;
    };
    const Case cases[] = {
        {"restart, middle of the second loop", LoopType::Restart, 3, 1.5, 0.5f, false},
        {"restart, end", LoopType::Restart, 2, 2.0, 1.0f, true},
        {"yoyo, on the way back", LoopType::Yoyo, 2, 1.25, 0.75f, false},
        {"yoyo, back at the start", LoopType::Yoyo, 2, 2.0, 0.0f, true},
        {"yoyo, third loop goes out again", LoopType::Yoyo, 3, 2.25, 0.25f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0.0f;
        // Without auto-kill the finished tween can still be asked for its state, but it must then
        // be killed by hand before value leaves scope.
        auto tween = Drive(value, 1.0f, 1.0f)->SetLoops(c.loops, c.type)->SetAutoKill(false);
        RunFor(c.at);
        EXPECT_NEAR(value, c.expected, 1e-4f);
        EXPECT_EQ(tween->IsComplete(), c.complete);
        tween->Kill();
    }
}

TEST_F(LoopTest, YoyoMirrorsTheEase) {
    float value = 0.0f;
    Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
        ->SetEase(tween::Ease::InQuad)
        ->SetLoops(2, LoopType::Yoyo);
    // At 1.5 s the way back is half done, so the mirrored position is 0.5 and InQuad gives 0.25.
    // Easing the return afresh from 1 to 0 would give 0.75.
    RunFor(1.5);
    // Halfway back the value is where it was halfway out.
    EXPECT_NEAR(value, 0.25f, 1e-3f);
}

TEST_F(LoopTest, RestartLoopOfASequenceRewindsItsTweens) {
    float a = 0.0f, b = 0.0f;
    Sequence::Create()->Append(Drive(a, 1.0f, 1.0f))->Append(Drive(b, 1.0f, 1.0f))->SetLoops(2);
    // One pass lasts 2 s, so this is 0.5 s into the second: a is halfway again and b, which had
    // reached 1, is back at exactly 0.
    RunFor(2.5);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 0.0f);
    RunFor(1.5);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(LoopTest, YoyoSequencePlaysBackAndRunsCallbacksBothWays) {
    float value = 0.0f;
    std::vector<std::string> events;
    Sequence::Create()
        ->Append(Drive(value, 1.0f, 1.0f))
        ->InsertCallback(0.25f, [&] { events.push_back("marker"); })
        ->SetLoops(2, LoopType::Yoyo);
    RunFor(1.5);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(value, 0.0f);
    // The marker at 0.25 s is passed going out and again at 1.75 s coming back.
    EXPECT_EQ(events, (std::vector<std::string>{"marker", "marker"}));
}

TEST_F(LoopTest, InfiniteLoopsRunUntilKilled) {
    float value = 0.0f;
    int loops = 0;
    auto tween = Drive(value, 1.0f, 0.5f)->SetLoops(-1)->OnStepComplete([&] { ++loops; });
    SetStep(0.1f);
    RunFrames(102);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_FALSE(tween->IsComplete());
    // 102 steps of 0.1 s make 10.2 s: 20 loops of 0.5 s, with 0.2 s left over, which is 0.4 of a
    // loop.
    EXPECT_EQ(loops, 20);
    EXPECT_NEAR(value, 0.4f, 1e-3f);
    tween->Complete();  // no end to go to
    EXPECT_TRUE(tween->IsActive());
    tween->Kill();
    RunFor(1.0);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_NEAR(value, 0.4f, 1e-3f);
}

TEST_F(LoopTest, InfiniteLoopsOfANestedTweenCountAsOne) {
    float value = 0.0f;
    auto sequence = Sequence::Create()->Append(Drive(value, 1.0f, 0.5f)->SetLoops(-1));
    EXPECT_FLOAT_EQ(sequence->Duration(), 0.5f);
    RunFor(0.5);
    EXPECT_FALSE(sequence->IsActive());
}

}  // namespace
