/*
 * Checks the labelled delayed calls: when they fire, on which clock, how often when looped, and
 * what happens if the callback throws or is missing. DelayedCall and DelayedCall2 share a
 * signature, so tables and loops run both through one function pointer type. Tests start a call,
 * advance time with RunFor and compare counters or the failures gathered in reported().
 */
#include "core/tweens/DOVirtualDbg.h"

#include "LabelledTweenTest.h"
#include "platform/engine/core/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace vornhald::debugging::tweens {
namespace {

using DelayedCallFn = std::shared_ptr<tween::Sequence> (*)(std::string, float,
                                                           std::function<void()>, bool);

class DOVirtualDbgTest : public LabelledTweenTest {};

TEST_F(DOVirtualDbgTest, CallsBackOnceAfterTheDelayOnTheChosenClock) {
    struct Case {
        const char* name;
        DelayedCallFn make;
        bool ignoreTimeScale;
        float timeScale;
        int calls;
    };
    const Case cases[] = {
        {"unscaled by default, runs while paused", &DOVirtualDbg::DelayedCall, true, 0.0f, 1},
        {"scaled, stops while paused", &DOVirtualDbg::DelayedCall, false, 0.0f, 0},
        {"scaled, runs at normal speed", &DOVirtualDbg::DelayedCall, false, 1.0f, 1},
        {"completion form, unscaled", &DOVirtualDbg::DelayedCall2, true, 0.0f, 1},
        {"completion form, scaled and paused", &DOVirtualDbg::DelayedCall2, false, 0.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Time::SetTimeScale(c.timeScale);
        int calls = 0;
        // A function pointer carries no default arguments, so the clock choice is always passed
        // here.
        c.make(
            "Shop :: Refresh", 0.5f, [&calls] { ++calls; }, c.ignoreTimeScale);
        // Stops at 0.4 s, short of the 0.5 s delay; the next run passes it at 0.6 s. The last one,
        // to 1.2 s, would show a second call if the delay started over.
        RunFor(0.4);
        EXPECT_EQ(calls, 0);
        RunFor(0.2);
        EXPECT_EQ(calls, c.calls);
        RunFor(0.6);
        EXPECT_EQ(calls, c.calls);
        // Calls on the paused clock are still waiting; left alive, they would fire in a later case
        // that runs at normal speed, after their counter is gone.
        tween::Tweens::KillAll();
    }
    // The time scale is global, so it must not stay at the last case's value.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(DOVirtualDbgTest, LoopsCallTheStepFormEachTimeAndTheCompletionFormOnce) {
    int step = 0;
    int completion = 0;
    // Three loops of 0.1 s end at 0.3 s, well within the 0.5 s run. The step form fires at the end
    // of each loop, the completion form after the last.
    DOVirtualDbg::DelayedCall("a", 0.1f, [&step] { ++step; })->SetLoops(3);
    DOVirtualDbg::DelayedCall2("b", 0.1f, [&completion] { ++completion; })->SetLoops(3);
    RunFor(0.5);
    EXPECT_EQ(step, 3);
    EXPECT_EQ(completion, 1);
}

TEST_F(DOVirtualDbgTest, FailingCallbackIsReportedWithTheLabel) {
    for (const DelayedCallFn make : {&DOVirtualDbg::DelayedCall, &DOVirtualDbg::DelayedCall2}) {
        // Reports pile up across both forms, so each pass compares with the count it started from.
        const std::size_t before = reported().size();
        auto call = make(
            "Panel :: Hide", 0.1f, [] { throw std::runtime_error("boom"); }, true);
        RunFor(0.2);
        ASSERT_EQ(reported().size(), before + 1);
        EXPECT_EQ(reported().back().label, "Panel :: Hide");
        EXPECT_EQ(reported().back().message,
                  "DelayedCall callback fail! info:Panel :: Hide, msg=boom, stack= stackEnd");
        // The exception stays inside the tween's update: it reaches neither RunFor nor the caller,
        // and the failed call is over.
        EXPECT_FALSE(call->IsActive());
    }
}

TEST_F(DOVirtualDbgTest, MissingCallbackCompletesQuietly) {
    // A null callback becomes an empty std::function, and invoking one throws
    // std::bad_function_call. The empty report list shows that this doesn't happen, while the call
    // still completes on time.
    auto call = DOVirtualDbg::DelayedCall("Panel :: Hide", 0.1f, nullptr);
    bool completed = false;
    call->OnCompleted([&completed] { completed = true; });
    RunFor(0.2);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(reported().empty());
}

}  // namespace
}  // namespace vornhald::debugging::tweens
