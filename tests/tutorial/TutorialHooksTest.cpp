/*
 * Exercises two helpers that hold back an action until something in the tutorial is ready: one
 * waits for a view, the other passes control from a finished trigger to its successor. Each fake
 * pairs the plain state a helper polls with a real event it can subscribe to. The fakes change
 * that state before they raise the event, so a handler that asks again sees the new value. The
 * tests check both the action and whether a subscription stays behind.
 */
#include "tutorial/TutorialReadyWait.h"
#include "ui/dungeons/TutorialTriggerHandOver.h"

#include "core/types/Event.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

namespace kestrune {
namespace {

struct FakeView {
    bool IsReadyForInteraction() const { return ready; }
    // The flag goes up before the raise: a callback run by the event must find the view ready,
    // which flagSeen checks in the first test.
    void BecomeReady() {
        ready = true;
        ReadyForInteractionEvent.Raise();
    }
    bool ready = false;
    vornhald::Event<> ReadyForInteractionEvent;
};

TEST(TutorialReadyWait, ReadyViewGoesOnAtOnceElseOnTheFirstRaise) {
    FakeView view;
    TutorialReadyWait wait;
    int calls = 0;
    bool flagSeen = false;
    wait.Start(view, [&] {
        ++calls;
        flagSeen = view.IsReadyForInteraction();
    });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(wait.IsWaiting());
    view.BecomeReady();
    // The first raise already ended the wait, so this one finds no subscriber and calls stays at
    // 1.
    view.BecomeReady();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(flagSeen);
    EXPECT_FALSE(wait.IsWaiting());
    EXPECT_FALSE(view.ReadyForInteractionEvent.HasSubscribers());

    // The same wait can be started again. The view is ready by now, so the callback runs inside
    // Start and takes calls from 1 to 2.
    wait.Start(view, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(wait.IsWaiting());
}

TEST(TutorialReadyWait, StoppedOrDestroyedWaitHearsNothing) {
    FakeView view;
    int calls = 0;
    {
        // The inner scope ends this wait before the view becomes ready, so its destructor has to
        // unsubscribe.
        TutorialReadyWait wait;
        wait.Start(view, [&] { ++calls; });
    }
    TutorialReadyWait stopped;
    stopped.Start(view, [&] { ++calls; });
    stopped.Stop();
    view.BecomeReady();
    EXPECT_EQ(calls, 0);
}

// The tutorial as the hand-over sees it; steps are named by their triggers plus 100.
struct FakeTutorial {
    bool IsPlaying() const { return playing != 0; }
    std::int32_t PlayingStepTrigger() const { return playing; }
    std::int32_t LastFinishedStepTrigger() const { return lastFinished; }
    // Undoes the offset that Complete adds: step 121 gives trigger 21.
    std::int32_t GetTriggerIdByStepId(std::int32_t step) const { return step - 100; }
    vornhald::Event<std::int32_t>& OnStepCompleted() { return completed; }
    void ActivateTrigger(std::int32_t trigger) { activated.push_back(trigger); }
    void Complete(std::int32_t trigger) {
        lastFinished = trigger;
        playing = 0;
        completed.Raise(trigger + 100);
    }

    std::int32_t playing = 0;
    std::int32_t lastFinished = 0;
    vornhald::Event<std::int32_t> completed;
    std::vector<std::int32_t> activated;
};

TEST(TutorialTriggerHandOver, ActivatesByWhatPlaysOrFinishedLast) {
    struct Case {
        const char* name;
        std::int32_t playing;
        std::int32_t lastFinished;
        std::vector<std::int32_t> atOnce;
        bool waits;
    };
    const Case cases[] = {
        {"nothing plays, predecessor finished last", 0, 21, {22}, false},
        {"nothing plays, another step finished last", 0, 20, {}, false},
        {"nothing plays, nothing finished", 0, 0, {}, false},
        {"the predecessor still plays", 21, 20, {}, true},
        {"another step plays", 24, 21, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTutorial tutorial;
        tutorial.playing = c.playing;
        tutorial.lastFinished = c.lastFinished;
        TutorialTriggerHandOver handOver;
        handOver.Start(tutorial, 21, 22);
        EXPECT_EQ(tutorial.activated, c.atOnce);
        EXPECT_EQ(handOver.IsWaiting(), c.waits);
    }
}

TEST(TutorialTriggerHandOver, WaitsForThePredecessorsCompletionOnly) {
    FakeTutorial tutorial;
    tutorial.playing = 27;
    TutorialTriggerHandOver handOver;
    handOver.Start(tutorial, 27, 28);
    // Another step's completion does not hand over.
    tutorial.completed.Raise(126);
    // Step 126 maps to trigger 26, not the awaited 27, so the hand-over goes on waiting.
    EXPECT_TRUE(tutorial.activated.empty());
    tutorial.Complete(27);
    EXPECT_EQ(tutorial.activated, (std::vector<std::int32_t>{28}));
    EXPECT_FALSE(handOver.IsWaiting());
    tutorial.Complete(27);
    EXPECT_EQ(tutorial.activated.size(), 1u);
}

TEST(TutorialTriggerHandOver, StoppedHandOverLeavesTheEvent) {
    FakeTutorial tutorial;
    tutorial.playing = 32;
    TutorialTriggerHandOver handOver;
    handOver.Start(tutorial, 32, 33);
    handOver.Stop();
    EXPECT_FALSE(tutorial.completed.HasSubscribers());
    tutorial.Complete(32);
    EXPECT_TRUE(tutorial.activated.empty());
}

}  // namespace
}  // namespace kestrune
