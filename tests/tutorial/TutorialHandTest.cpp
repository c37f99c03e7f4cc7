/*
 * Checks the pointing hand of the tutorial: where it stands, which animation plays, how it is
 * turned and when it goes away. The tool creates the hand on the first request and reuses it until
 * it is hidden. Tests reach it through the fixture's helpers, which ask the tool anew each time.
 * Positions compare directly with those of the targets because hand and targets share the canvas
 * as parent.
 */
#include "tutorial/tools/TutorialHandTool.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/ShippedUi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace uitest {
namespace {

using kestrune::TutorialHand;
using kestrune::TutorialHandTool;
using Action = kestrune::TutorialHand::ActionType;

class TutorialHandTest : public ShippedUiTest {
protected:
    void SetUp() override {
        ShippedUiTest::SetUp();
        tool = std::make_unique<TutorialHandTool>(canvas->GetComponent<engine::Canvas>(), nullptr,
                                                  canvas->transform(), *uiFactory);
        target = MakeRect(canvas, "Target", {100.0f, 60.0f}, {200.0f, -300.0f});
        other = MakeRect(canvas, "Other", {100.0f, 60.0f}, {-150.0f, 400.0f});
    }
    void TearDown() override {
        tool.reset();
        ShippedUiTest::TearDown();
    }
    // Null before the first ShowHand and again after HideHand has taken effect, so HandAt, Active
    // and FingertipAt may be called only while a hand exists.
    TutorialHand* hand() const { return tool->Hand(); }
    engine::Vector2 HandAt() const { return hand()->Frame()->anchoredPosition(); }
    bool Active(const char* path) const {
        return hand()->transform()->Find(path)->gameObject()->activeSelf();
    }
    // Where the fingertip (the hand graphic's pivot) stands in the world.
    engine::Vector3 FingertipAt() const { return hand()->transform()->Find("Hand")->position(); }

    std::unique_ptr<TutorialHandTool> tool;
    engine::GameObject* target = nullptr;
    engine::GameObject* other = nullptr;
};

TEST_F(TutorialHandTest, TapStandsOnTheTargetsCentreAndMovesWithTheNextTarget) {
    tool->ShowHand(target, Action::Tap);
    ASSERT_NE(hand(), nullptr);
    EXPECT_EQ(hand()->transform()->parent(), canvas->transform());
    EXPECT_EQ(HandAt(), (engine::Vector2{200.0f, -300.0f}));
    EXPECT_TRUE(Active("Hand"));
    RunFrames(1);
    EXPECT_EQ(hand()->CurrentAnimationName(), "Hand_tap");

    TutorialHand* first = hand();
    // Stops in the middle of the one-second rhythm, so a rhythm that was not restarted would be
    // half a second off in the checks below.
    RunFor(0.5);
    tool->ShowHand(other->GetComponent<engine::RectTransform>(), Action::Tap);
    EXPECT_EQ(hand(), first);
    EXPECT_EQ(HandAt(), (engine::Vector2{-150.0f, 400.0f}));
    // The rhythm restarts on the new target: a ring at once, gone before the next second.
    RunFrames(1);
    EXPECT_TRUE(Active("Tap"));
    // About 0.9 s after the restart the ring is off, and at about 1.1 s the next one is on.
    RunFor(0.9);
    EXPECT_FALSE(Active("Tap"));
    RunFor(0.2);
    EXPECT_TRUE(Active("Tap"));
}

TEST_F(TutorialHandTest, FullSlidesInFromBelowThenTaps) {
    tool->ShowHand(target, Action::Full);
    EXPECT_EQ(HandAt(), TutorialHand::FullStart);
    RunFrames(1);
    EXPECT_EQ(hand()->CurrentAnimationName(), "Hand_on");
    // The slide is over after 1.05 s: the hand has reached the target and changed to tapping, with
    // the ring already visible.
    RunFor(1.05);
    EXPECT_EQ(HandAt(), (engine::Vector2{200.0f, -300.0f}));
    EXPECT_EQ(hand()->CurrentAnimationName(), "Hand_tap");
    EXPECT_TRUE(Active("Tap"));
}

TEST_F(TutorialHandTest, OnMakesAnInvisibleHandThatHideHandRemoves) {
    tool->ShowHand(target, Action::On);
    ASSERT_NE(hand(), nullptr);
    // The hand object exists but its graphic is off, so HideHand must remove a hand that cannot be
    // seen.
    EXPECT_FALSE(Active("Hand"));
    engine::GameObject* object = hand()->gameObject();
    tool->HideHand();
    RunFrames(1);
    EXPECT_EQ(hand(), nullptr);
    EXPECT_EQ(canvas->transform()->Find("TutorialHand"), nullptr);
    (void)object;
}

TEST_F(TutorialHandTest, WithoutAHandHideAndRotateDoNothing) {
    tool->HideHand();
    // The turn given while there was no hand is not kept for later; it is set again once the hand
    // exists.
    tool->SetRotateHand({-1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 45.0f});
    EXPECT_EQ(hand(), nullptr);

    tool->ShowHand(target, Action::Tap);
    tool->SetRotateHand({-1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 45.0f});
    EXPECT_EQ(hand()->transform()->localScale(), (engine::Vector3{-1.0f, 1.0f, 1.0f}));
    EXPECT_NEAR(hand()->transform()->localEulerAngles().z, 45.0f, 0.01f);
}

// The turns the steps use: the hand is mirrored or turned about its fingertip, which stays on
// the target.
TEST_F(TutorialHandTest, AMirroredOrTurnedHandStillPointsAtItsTarget) {
    struct Turn {
        engine::Vector3 scale;
        float degrees;
    };
    const Turn turns[] = {{{-1.0f, 1.0f, 1.0f}, 45.0f},
                          {{-1.0f, 1.0f, 1.0f}, 0.0f},
                          {{1.0f, -1.0f, 1.0f}, 90.0f},
                          {{1.0f, 1.0f, 1.0f}, 110.0f}};
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre of the target in
    // world space.
    const auto corners = target->GetComponent<engine::RectTransform>()->GetWorldCorners();
    const engine::Vector3 centre{(corners[0].x + corners[2].x) / 2.0f,
                                 (corners[0].y + corners[2].y) / 2.0f, 0.0f};
    for (const Turn& turn : turns) {
        tool->ShowHand(target, Action::Tap);
        const engine::Vector3 before = FingertipAt();
        EXPECT_NEAR(before.x, centre.x, 0.01f);
        EXPECT_NEAR(before.y, centre.y, 0.01f);
        tool->SetRotateHand(turn.scale, {0.0f, 0.0f, turn.degrees});
        // Half a second of the tap animation also runs with the turn applied, so an animation that
        // shifted the fingertip would be noticed.
        RunFor(0.5);
        const engine::Vector3 after = FingertipAt();
        EXPECT_NEAR(after.x, before.x, 0.01f) << turn.degrees;
        EXPECT_NEAR(after.y, before.y, 0.01f) << turn.degrees;
        // Removing the hand and letting a frame pass gives the next turn a new hand, not one that
        // is already mirrored.
        tool->HideHand();
        RunFrames(1);
    }
}

// The effect of Hide depends on what came before. After ShowHand it ends the showing but leaves
// the graphic on; after a plain Show it switches off both the object and the graphic.
TEST_F(TutorialHandTest, ParameterlessHideLeavesAPositionedHand) {
    tool->ShowHand(target, Action::Tap);
    hand()->Hide();
    EXPECT_TRUE(Active("Hand"));
    EXPECT_FALSE(hand()->IsShowing());

    hand()->Show();
    EXPECT_TRUE(hand()->IsShowing());
    hand()->Hide();
    EXPECT_FALSE(hand()->gameObject()->activeSelf());
    EXPECT_FALSE(Active("Hand"));
}

TEST_F(TutorialHandTest, SwipeCallsBackOnceAfterItsPasses) {
    int calls = 0;
    tool->MoveHand({-300.0f, 0.0f}, {300.0f, 0.0f}, 3, [&] { ++calls; });
    ASSERT_NE(hand(), nullptr);
    // Makes the angle independent of its form: -45 becomes 315, and 315 becomes 675 and then 315
    // again.
    EXPECT_NEAR(std::fmod(hand()->Frame()->localEulerAngles().z + 360.0f, 360.0f), 315.0f, 0.01f);
    // One pass: 0.5 s pressed, then 0.8 s sliding and turning upright.
    RunFor(1.35);
    EXPECT_EQ(calls, 0);
    RunFor(2.6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(HandAt(), (engine::Vector2{300.0f, 0.0f}));
    RunFor(2.0);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace uitest
