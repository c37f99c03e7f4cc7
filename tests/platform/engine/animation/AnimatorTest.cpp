/*
 * Drives an Animator through a small controller written as JSON and records the animation events
 * it raises. The fixture puts the Animator and a listening BubbleView on one object, and tests
 * advance time either through engine frames or by calling Update with an exact step. Together they
 * cover when events fire, how looping, restarting and switching states affect them, and what speed
 * and disabling do to the passage of time.
 */
#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/AnimatorController.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/EventInterfaces.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;

// Hears the animation events on its object, and can play another state from one.
class BubbleView : public engine::Script, public engine::IAnimationEventHandler {
public:
    std::vector<std::string> heard;
    Animator* chainTo = nullptr;

    void OnAnimationEvent(const engine::AnimationEventData& event) override {
        heard.push_back(event.functionName);
        // Calls Play from inside the event callback, while the Animator is still in the middle of
        // its update.
        if (chainTo != nullptr && event.functionName == "OnShowDone") chainTo->Play("bubble_end");
    }
};

// An event without a "time" fires at the end of its state, so OnShowDone comes at 0.5 seconds and
// OnHideDone at 0.25. The idle state has no events, which keeps the record empty until a test
// plays something else.
std::shared_ptr<AnimatorController> BubbleController() {
    return AnimatorController::FromJson(json::Value::parse(R"({"defaultState": "idle", "states": [
            {"name": "idle", "length": 1.0, "loop": true},
            {"name": "bubble_in", "length": 0.5,
             "events": [{"time": 0.0, "name": "OnShowStart"}, {"name": "OnShowDone"}]},
            {"name": "bubble_end", "length": 0.25, "events": [{"name": "OnHideDone"}]},
            {"name": "spin", "length": 0.2, "loop": true, "events": [{"time": 0.1, "name": "OnTick"}]}
        ]})"),
                                        "Bubble");
}

class AnimatorTest : public testsupport::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        auto object = GameObject::Create("Bubble");
        // Raw pointers suffice because the engine keeps the object alive after the local shared
        // pointer goes at the end of SetUp.
        animator = object->AddComponent<Animator>().get();
        animator->SetRuntimeAnimatorController(BubbleController());
        view = object->AddComponent<BubbleView>().get();
        // Lets the new object go through its first frame, so tests begin with the default state
        // already running.
        RunFrames(1);
    }

    Animator* animator = nullptr;
    BubbleView* view = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndPlaysANamedStateFromItsStart) {
    RunFrames(3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("idle"));
    animator->Play("bubble_in");
    const auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("bubble_in"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
}

TEST_F(AnimatorTest, StateEndEventsComeWhenFrameTimeReachesTheEnd) {
    animator->Play("bubble_in");
    RunFrames(1);
    EXPECT_THAT(view->heard, ElementsAre("OnShowStart"));
    // Together with the frame before it this stays short of 0.5 seconds, and the next 0.1 passes
    // it.
    RunFor(0.45);
    EXPECT_THAT(view->heard, ElementsAre("OnShowStart"));
    RunFor(0.1);
    EXPECT_THAT(view->heard, ElementsAre("OnShowStart", "OnShowDone"));
    RunFor(1.0);
    EXPECT_THAT(view->heard, ElementsAre("OnShowStart", "OnShowDone"));
    // A state that does not loop stops at its end: the extra second neither repeats the event nor
    // takes the normalized time beyond 1.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, PlayingAgainRestartsTheState) {
    animator->Play("bubble_end");
    // Longer than the state's 0.25 seconds, so each Play reaches the end once. Without the
    // restart, the second Play would raise nothing.
    RunFor(0.3);
    animator->Play("bubble_end");
    RunFor(0.3);
    EXPECT_THAT(view->heard, ElementsAre("OnHideDone", "OnHideDone"));
}

TEST_F(AnimatorTest, AHandlerThatPlaysAnotherStateEndsTheOldStatesEvents) {
    view->chainTo = animator;
    animator->Play("bubble_in");
    // One long step passes both the end of bubble_in and, after the switch, nothing more.
    animator->Update(2.0f);
    // The 1.5 seconds left over after bubble_in are not passed on to bubble_end. If they were, its
    // 0.25 seconds would be used up and OnHideDone would already be in the list.
    EXPECT_THAT(view->heard, ElementsAre("OnShowStart", "OnShowDone"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("bubble_end"));
    animator->Update(0.25f);
    EXPECT_THAT(view->heard, ElementsAre("OnShowStart", "OnShowDone", "OnHideDone"));
}

TEST_F(AnimatorTest, LoopingStatesRaiseTheirEventsOnEveryLoop) {
    animator->Play("spin");
    // With a length of 0.2 and the event at 0.1, ticks fall at 0.1, 0.3 and 0.5, and the next
    // would be at 0.7. The normalized time counts whole loops too: 0.65 / 0.2 = 3.25.
    animator->Update(0.65f);
    EXPECT_THAT(view->heard, ElementsAre("OnTick", "OnTick", "OnTick"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 3.25f, 1e-4f);
}

TEST_F(AnimatorTest, SpeedAndEnabledGateTheFrameTime) {
    animator->Play("bubble_end");
    animator->SetSpeed(0.5f);
    // At half speed 0.3 seconds advance the state by only 0.15, short of its 0.25; at full speed
    // the event would have fired.
    RunFor(0.3);
    EXPECT_THAT(view->heard, IsEmpty());
    animator->SetEnabled(false);
    // Even at half speed this second would pass the end, so the silence shows that a disabled
    // Animator does not advance.
    RunFor(1.0);
    EXPECT_THAT(view->heard, IsEmpty());
}

TEST_F(AnimatorTest, UnknownStateIsAWarningAndChangesNothing) {
    animator->Play("bubble_in");
    animator->Play("missing");
    // The failed Play leaves the running state in place instead of stopping it or going back to
    // the default.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("bubble_in"));
    ASSERT_FALSE(logged().empty());
    EXPECT_EQ(logged().back().type, engine::LogType::Warning);
    EXPECT_THAT(logged().back().text, testing::HasSubstr("missing"));
}

TEST_F(AnimatorTest, ParametersAreStored) {
    animator->SetBool("open", true);
    animator->SetFloat("speed", 2.5f);
    animator->SetInteger("step", 3);
    animator->SetTrigger("hit");
    EXPECT_TRUE(animator->GetBool("open"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2.5f);
    EXPECT_EQ(animator->GetInteger("step"), 3);
    EXPECT_TRUE(animator->GetTrigger("hit"));
    animator->ResetTrigger("hit");
    EXPECT_FALSE(animator->GetTrigger("hit"));
}

}  // namespace
