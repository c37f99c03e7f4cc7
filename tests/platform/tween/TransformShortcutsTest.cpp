/*
 * Runs the Transform shortcuts for scale, movement, rotation, paths and punches against a real
 * node and checks where it ends up, often halfway through as well. The fixture creates one
 * GameObject per test, and node() gives access to its Transform. Tests that loop over cases share
 * that node, so they set its state again before starting the next tween. Halfway checks on
 * rotations and paths need a linear ease, because the default ease is already past the middle at
 * half the time.
 */
#include "TweenTestSupport.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/TransformShortcuts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using tween::PathType;
using tween::RotateMode;
using tweentest::TweenTest;

class TransformShortcutsTest : public TweenTest {
protected:
    void SetUp() override {
        // The base class goes first, so that the node is created in the engine it has set up.
        TweenTest::SetUp();
        object_ = engine::GameObject::Create("Node");
        // The three coordinates differ, so a shortcut that writes to the wrong axis shows up.
        node()->SetLocalPosition({1.0f, 2.0f, 3.0f});
        node()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    Transform* node() const { return object_->transform(); }

    static void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }

private:
    // Keeps the node alive for the whole test; node() hands out a plain pointer that owns nothing.
    std::shared_ptr<engine::GameObject> object_;
};

TEST_F(TransformShortcutsTest, VectorShortcutsReachTheirEndAndLeaveOtherAxesAlone) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<tween::Tween>(Transform*)> make;
        std::function<Vector3(const Transform&)> read;
        // Holds all three axes, so single-axis cases also prove that the other two kept their
        // start values.
        Vector3 expected;
    };
    const auto scale = [](const Transform& t) { return t.localScale(); };
    const auto local = [](const Transform& t) { return t.localPosition(); };
    const auto world = [](const Transform& t) { return t.position(); };
    const Case cases[] = {
        {"scale vector",
         [](Transform* t) {
             return tween::DOScale(t, Vector3{2, 3, 4}, 0.5f);
         },
         scale,
         {2, 3, 4}},
        {"uniform scale",
         [](Transform* t) { return tween::DOScale(t, 1.5f, 0.5f); },
         scale,
         {1.5f, 1.5f, 1.5f}},
        {"scale x only",
         [](Transform* t) { return tween::DOScaleX(t, 2.0f, 0.5f); },
         scale,
         {2, 1, 1}},
        {"scale y only",
         [](Transform* t) { return tween::DOScaleY(t, 2.0f, 0.5f); },
         scale,
         {1, 2, 1}},
        {"scale z only",
         [](Transform* t) { return tween::DOScaleZ(t, 2.0f, 0.5f); },
         scale,
         {1, 1, 2}},
        {"local move",
         [](Transform* t) {
             return tween::DOLocalMove(t, Vector3{5, 6, 7}, 0.5f);
         },
         local,
         {5, 6, 7}},
        {"local move x",
         [](Transform* t) { return tween::DOLocalMoveX(t, 9.0f, 0.5f); },
         local,
         {9, 2, 3}},
        {"local move y",
         [](Transform* t) { return tween::DOLocalMoveY(t, 9.0f, 0.5f); },
         local,
         {1, 9, 3}},
        {"local move z",
         [](Transform* t) { return tween::DOLocalMoveZ(t, 9.0f, 0.5f); },
         local,
         {1, 2, 9}},
        {"move",
         [](Transform* t) {
             return tween::DOMove(t, Vector3{4, 4, 4}, 0.5f);
         },
         world,
         {4, 4, 4}},
        {"move x", [](Transform* t) { return tween::DOMoveX(t, 4.0f, 0.5f); }, world, {4, 2, 3}},
        {"snapped move",
         [](Transform* t) {
             // With snapping on, 2.6 ends at 3, so values are rounded, not cut off.
             return tween::DOLocalMove(t, Vector3{2.6f, 2, 3}, 0.5f, true);
         },
         local,
         {3, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node()->SetLocalPosition({1.0f, 2.0f, 3.0f});
        node()->SetLocalScale({1.0f, 1.0f, 1.0f});
        auto tween = c.make(node());
        // The target is stored as an untyped address, so the comparison has to go through Object
        // first: a base class may lie at another address than the Transform itself.
        EXPECT_EQ(tween->target(), static_cast<const void*>(static_cast<engine::Object*>(node())));
        RunFor(0.5);
        ExpectNear(c.read(*node()), c.expected);
        // Auto-kill is left on, so a finished tween is no longer active.
        EXPECT_FALSE(tween->IsActive());
    }
}

TEST_F(TransformShortcutsTest, SingleAxisMoveKeepsChangesMadeToOtherAxesMeanwhile) {
    tween::DOLocalMoveX(node(), 5.0f, 1.0f);
    RunFor(0.5);
    // Changes y from 2 to 8 while the x tween is halfway. The change survives only if the tween
    // writes x alone and takes y and z as it finds them.
    node()->SetLocalPosition({node()->localPosition().x, 8.0f, 3.0f});
    RunFor(0.5);
    ExpectNear(node()->localPosition(), {5, 8, 3});
}

TEST_F(TransformShortcutsTest, RotateModes) {
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 end;
        RotateMode mode;
        float halfwayZ;
        float endZ;
    };
    // Fast goes 20 degrees forward from 350 to 10 and is at 360, which is 0, halfway.
    // FastBeyond360 goes 340 degrees back, so halfway it is at 350 - 170 = 180. LocalAxisAdd
    // treats the end as an amount: 30 + 45 = 75 halfway, 30 + 90 = 120 at the end.
    const Case cases[] = {
        {"fast takes the short way through 0",
         {0, 0, 350},
         {0, 0, 10},
         RotateMode::Fast,
         0.0f,
         10.0f},
        {"beyond 360 turns the whole difference",
         {0, 0, 350},
         {0, 0, 10},
         RotateMode::FastBeyond360,
         180.0f,
         10.0f},
        {"local axis add turns by the amount",
         {0, 0, 30},
         {0, 0, 90},
         RotateMode::LocalAxisAdd,
         75.0f,
         120.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node()->SetLocalEulerAngles(c.start);
        tween::DOLocalRotate(node(), c.end, 1.0f, c.mode)->SetEase(tween::Ease::Linear);
        RunFor(0.5);
        EXPECT_NEAR(node()->localEulerAngles().z, c.halfwayZ, 0.05f);
        RunFor(0.5);
        EXPECT_NEAR(node()->localEulerAngles().z, c.endZ, 0.05f);
    }
}

TEST_F(TransformShortcutsTest, RelativeRotationCountsFromTheStart) {
    node()->SetLocalEulerAngles({0, 0, 20});
    tween::DOLocalRotate(node(), {0, 0, 45}, 0.5f)->SetRelative();
    RunFor(0.5);
    // The given 45 degrees are added to the starting 20.
    EXPECT_NEAR(node()->localEulerAngles().z, 65.0f, 0.05f);
}

TEST_F(TransformShortcutsTest, PathsRunFromTheCurrentPositionThroughTheWaypoints) {
    struct Case {
        const char* name;
        PathType type;
        // For a cubic bezier, waypoints come in threes: the end point first, then the two control
        // points. That is why the end in that case is the first waypoint, {3, 0, 0}. Halfway, x is
        // (0 + 3*1 + 3*2 + 3) / 8 = 1.5 and y is (3*1 + 3*1) / 8 = 0.75.
        std::vector<Vector3> waypoints;
        Vector3 halfway;
        Vector3 end;
    };
    const Case cases[] = {
        // Two legs of length 1: half the time is the corner.
        {"linear", PathType::Linear, {{1, 0, 0}, {1, 1, 0}}, {1, 0, 0}, {1, 1, 0}},
        // A symmetric arch: the middle of its length is the middle of the curve.
        {"cubic bezier",
         PathType::CubicBezier,
         {{3, 0, 0}, {1, 1, 0}, {2, 1, 0}},
         {1.5f, 0.75f, 0},
         {3, 0, 0}},
        // Passes through its waypoints; the middle one of a symmetric path halfway.
        {"catmull-rom", PathType::CatmullRom, {{1, 1, 0}, {2, 0, 0}}, {1, 1, 0}, {2, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The current position is the first point of the path and is not listed among the
        // waypoints.
        node()->SetLocalPosition({0, 0, 0});
        tween::DOLocalPath(node(), c.waypoints, 1.0f, c.type)->SetEase(tween::Ease::Linear);
        RunFor(0.5);
        ExpectNear(node()->localPosition(), c.halfway, 0.02f);
        RunFor(0.5);
        ExpectNear(node()->localPosition(), c.end);
    }
}

TEST_F(TransformShortcutsTest, PathRejectsBezierWaypointsOutOfGroupsOfThree) {
    // Two waypoints do not make a full group of three, so the call throws before there is a tween
    // to run.
    EXPECT_THROW(tween::DOLocalPath(node(), {{1, 0, 0}, {2, 0, 0}}, 1.0f, PathType::CubicBezier),
                 std::invalid_argument);
    // A resolution below 1 counts as 1.
    auto path = tween::DOLocalPath(node(), {{1, 0, 0}}, 1.0f, PathType::CatmullRom,
                                   tween::PathMode::Full3D, 0);
    RunFor(1.0);
    ExpectNear(node()->localPosition(), {1, 0, 0});
}

TEST_F(TransformShortcutsTest, PathsCarryTheirPathModeAndMoveAlikeInEveryMode) {
    for (const tween::PathMode mode :
         {tween::PathMode::Ignore, tween::PathMode::Full3D, tween::PathMode::TopDown2D,
          tween::PathMode::Sidescroller2D}) {
        node()->SetLocalPosition({0, 0, 0});
        auto local = tween::DOLocalPath(node(), {{1, 2, 3}}, 1.0f, PathType::Linear, mode);
        auto world = tween::DOPath(node(), {{1, 2, 3}}, 1.0f, PathType::Linear, mode);
        for (const auto& path : {local, world}) {
            // The mode can only be read from the concrete PathTween. The assertion after the cast
            // ends the test on a null result, before it is used.
            auto* built = dynamic_cast<tween::PathTween*>(path.get());
            ASSERT_NE(built, nullptr);
            EXPECT_EQ(built->pathMode(), mode);
        }
        // The world path is there only for its mode. It is killed before the clock moves, so the
        // local path alone moves the node.
        world->Kill();
        RunFor(1.1);
        ExpectNear(node()->localPosition(), {1, 2, 3});
    }
}

TEST_F(TransformShortcutsTest, PunchSwingsBothWaysAndEndsWhereItBegan) {
    float highest = 1.0f;
    float lowest = 1.0f;
    // The extremes are gathered on each update, because the swing cannot be seen in the end value.
    // With elasticity 1 the scale has to go well above and well below its start of 1.
    tween::DOPunchScale(node(), {0.5f, 0.5f, 0.5f}, 1.0f, 10, 1.0f)->OnUpdate([&] {
        highest = std::max(highest, node()->localScale().x);
        lowest = std::min(lowest, node()->localScale().x);
    });
    RunFor(1.0);
    EXPECT_GT(highest, 1.4f);
    EXPECT_LT(lowest, 0.8f);
    ExpectNear(node()->localScale(), {1, 1, 1}, 1e-5f);

    // Both extremes begin at the new start position, x = 2; values left from the scale punch would
    // spoil the comparison.
    highest = lowest = 2.0f;
    node()->SetLocalPosition({2, 0, 0});
    tween::DOPunchPosition(node(), {1, 0, 0}, 1.0f, 10, 0.0f)->OnUpdate([&] {
        highest = std::max(highest, node()->localPosition().x);
        lowest = std::min(lowest, node()->localPosition().x);
    });
    RunFor(1.0);
    EXPECT_GT(highest, 2.9f);
    EXPECT_GE(lowest, 2.0f - 1e-5f);  // no elasticity: never swings past the start
    ExpectNear(node()->localPosition(), {2, 0, 0}, 1e-5f);
}

TEST_F(TransformShortcutsTest, FromJumpsToTheGivenValueAndReturns) {
    tween::DOScale(node(), 3.0f, 0.5f)->From();
    // No frame has run yet: From applies the given value at once, and the scale the node had
    // before becomes the end.
    ExpectNear(node()->localScale(), {3, 3, 3});
    RunFor(0.5);
    ExpectNear(node()->localScale(), {1, 1, 1});
}

TEST_F(TransformShortcutsTest, NullTargetIsRefused) {
    // The null is refused when the tween is made, not at its first step.
    EXPECT_THROW(tween::DOScale(nullptr, 1.0f, 1.0f), std::invalid_argument);
}

}  // namespace
