/*
 * Checks the timing of tweens frame by frame: when they complete, how values follow clock and
 * ease, and how delays, loops, large steps and time scale affect them. Expected frame counts rest
 * on the fixture's step of a sixtieth of a second unless a test sets another. FramesUntil tests
 * its condition before running a frame, so its result is the exact number of frames needed.
 */
#include "TweenTestSupport.h"

#include "platform/engine/core/PlayerLoop.h"
#include "platform/engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {

using tween::Tweens;
using tweentest::TweenTest;

class TweenTimingTest : public TweenTest {};

TEST_F(TweenTimingTest, CompletesInTheFrameItsTimeIsUpAtSixtyFramesASecond) {
    struct Case {
        const char* name;
        float duration;
        float delay;
        int loops;
        // Frames are (delay + loops * duration) * 60, with the delay counted once: 0.5 + 2 * 0.5 =
        // 1.5 s, or 90 frames. A zero duration still needs one frame, as nothing completes at
        // creation.
        int frames;
    };
    const Case cases[] = {
        {"one second", 1.0f, 0.0f, 1, 60},   {"one frame", 1.0f / 60.0f, 0.0f, 1, 1},
        {"zero duration", 0.0f, 0.0f, 1, 1}, {"with a delay", 0.5f, 0.25f, 1, 45},
        {"three loops", 0.25f, 0.0f, 3, 45}, {"loops and delay", 0.5f, 0.5f, 2, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0.0f;
        auto tween = Drive(value, 1.0f, c.duration)->SetDelay(c.delay)->SetLoops(c.loops);
        EXPECT_EQ(FramesUntil([&] { return tween->IsComplete(); }), c.frames);
    }
}

TEST_F(TweenTimingTest, ValueFollowsTheClockAndTheEase) {
    float linear = 0.0f;
    float eased = 0.0f;
    Drive(linear, 10.0f, 1.0f);
    Tweens::To<float>([&] { return eased; }, [&](float v) { eased = v; }, 10.0f, 1.0f);
    RunFrames(30);
    EXPECT_NEAR(linear, 5.0f, 1e-4f);
    // OutQuad at half the time gives 1 - 0.5 * 0.5 = 0.75 of the way to 10.
    EXPECT_NEAR(eased, 7.5f, 1e-4f);  // the default ease is OutQuad
    RunFrames(30);
    EXPECT_FLOAT_EQ(linear, 10.0f);
    EXPECT_FLOAT_EQ(eased, 10.0f);
}

TEST_F(TweenTimingTest, TweenMadeDuringAFrameStartsAtThatFramesTweenStep) {
    float value = 0.0f;
    std::shared_ptr<tween::Tweener<float>> made;
    std::vector<std::string> events;
    // An Update hook runs before the tween step of the same frame.
    engine::PlayerLoop::Add(engine::LoopPhase::Update, [&] {
        // The hook runs in every frame, so this lets it make just one tween.
        if (engine::Time::frameCount() != 3) return;
        made = Drive(value, 1.0f, 1.0f)->OnStart([&] { events.push_back("start"); });
    });
    RunFrames(3);
    ASSERT_TRUE(made);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    // The tween starts in that frame but is given none of its time, so the value has not moved.
    EXPECT_EQ(value, 0.0f);
    // One second of clock after the frame it was made in.
    EXPECT_EQ(FramesUntil([&] { return made->IsComplete(); }), 60);
}

TEST_F(TweenTimingTest, LargeStepRunsEveryLoopEndInOrder) {
    float value = 0.0f;
    std::vector<std::string> events;
    Drive(value, 1.0f, 1.0f)
        ->SetLoops(3)
        ->OnStepComplete([&] { events.push_back("step"); })
        ->OnComplete([&] { events.push_back("complete"); })
        ->OnKill([&] { events.push_back("kill"); });
    SetStep(10.0f);
    // One 10 s step covers all three 1 s loops. Each loop end is still reported on its own, then
    // completion, and the kill comes last.
    RunFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"step", "step", "step", "complete", "kill"}));
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTimingTest, ScaledTweensFollowTimeScaleAndIndependentOnesDoNot) {
    engine::Time::SetTimeScale(0.5f);
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Drive(scaled, 1.0f, 1.0f);
    Drive(unscaled, 1.0f, 1.0f)->SetUpdate(true);
    // One second of frames at half scale gives the scaled tween 0.5 s and the independent one its
    // full second.
    RunFrames(60);
    EXPECT_NEAR(scaled, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(unscaled, 1.0f);

    engine::Time::SetTimeScale(0.0f);
    bool called = false;
    Tweens::DelayedCall(0.5f, [&] { called = true; });  // real time by default
    // 30 frames are 0.5 s of real time. With the scale at 0 the call still fires while the scaled
    // tween stands still.
    RunFrames(30);
    EXPECT_TRUE(called);
    EXPECT_NEAR(scaled, 0.5f, 1e-4f);
}

TEST_F(TweenTimingTest, ElapsedPercentageAndDuration) {
    float value = 0.0f;
    auto tween = Drive(value, 1.0f, 0.5f)->SetLoops(4);
    EXPECT_FLOAT_EQ(tween->Duration(), 2.0f);
    EXPECT_FLOAT_EQ(tween->Duration(false), 0.5f);
    RunFrames(45);  // 0.75 s: the middle of the second loop
    // Over all loops this is 0.75 / 2.0 = 0.375; passing false looks at the current loop only,
    // 0.25 / 0.5 = 0.5.
    EXPECT_NEAR(tween->ElapsedPercentage(), 0.375f, 1e-4f);
    EXPECT_NEAR(tween->ElapsedPercentage(false), 0.5f, 1e-4f);
    EXPECT_EQ(tween->CompletedLoops(), 1);
    auto endless = Drive(value, 1.0f, 0.5f)->SetLoops(-1);
    EXPECT_TRUE(std::isinf(endless->Duration()));
}

}  // namespace
