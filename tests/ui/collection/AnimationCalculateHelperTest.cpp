/*
 * Checks three pieces of curve geometry against values worked out by hand: a point on a quadratic
 * Bezier curve, a point at a given distance along a line, and a control point set off to the right
 * of a flight. The functions are static, so no fixture is needed. The line and control point tests
 * work in the xy plane, with z carried over from one of the inputs.
 */
#include "ui/collection/AnimationCalculateHelper.h"

#include <gtest/gtest.h>

#include <vector>

namespace uitest {
namespace {

using kestrune::ui::AnimationCalculateHelper;
using V3 = engine::Vector3;

void ExpectNear(const V3& actual, const V3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(AnimationCalculateHelperTest, BezierPointRunsFromTheStartThroughTheControlToTheEnd) {
    const V3 p0{1, 2, 3};
    const V3 p1{5, -4, 0};
    const V3 p2{9, 6, -3};
    ExpectNear(AnimationCalculateHelper::CalculateBezierPoint(0.0f, p0, p1, p2), p0);
    ExpectNear(AnimationCalculateHelper::CalculateBezierPoint(1.0f, p0, p1, p2), p2);
    // The weights at one half are 0.25, 0.5 and 0.25, which gives (5, 0, 0). The middle term is
    // left out for z because p1.z is 0.
    ExpectNear(AnimationCalculateHelper::CalculateBezierPoint(0.5f, p0, p1, p2),
               {0.25f * 1 + 0.5f * 5 + 0.25f * 9, 0.25f * 2 - 0.5f * 4 + 0.25f * 6,
                0.25f * 3 + 0.25f * -3});
    // Not clamped: past the end the curve goes on.
    ExpectNear(
        AnimationCalculateHelper::CalculateBezierPoint(2.0f, V3{0, 0, 0}, V3{1, 0, 0}, V3{2, 0, 0}),
        {4, 0, 0});
}

TEST(AnimationCalculateHelperTest, PointOnLineLiesAtTheDistanceOnTheChosenSide) {
    struct Case {
        V3 p0, p1;
        float r;
        bool belongsSegment;
        V3 expected;
    };
    // From (0, 0) to (3, 4) the direction is (0.6, 0.8), so 5 along it is (3, 4), and (-3, -4)
    // with the flag false, on the side away from p1. The expected z is p0's. Vertical lines need
    // their own cases because their slope has no finite value.
    const std::vector<Case> cases = {
        {{0, 0, 5}, {3, 4, 0}, 5, true, {3, 4, 5}},
        {{0, 0, 5}, {3, 4, 0}, 5, false, {-3, -4, 5}},
        {{0, 0, 5}, {3, 4, 0}, 0, true, {0, 0, 5}},
        {{6, 8, 1}, {0, 0, 0}, 5, true, {3, 4, 1}},
        // Vertical lines, both ways up.
        {{2, 1, 0}, {2, 9, 0}, 3, true, {2, 4, 0}},
        {{2, 1, 0}, {2, 9, 0}, 3, false, {2, -2, 0}},
        {{2, 9, 0}, {2, 1, 0}, 3, true, {2, 6, 0}},
        {{0, 0, 0}, {10, 0, 0}, 4, true, {4, 0, 0}},
    };
    for (const Case& c : cases) {
        // ExpectNear reports its own lines on failure, so the trace is what tells which case
        // broke.
        SCOPED_TRACE(::testing::Message() << c.p0.x << "," << c.p0.y << " -> " << c.p1.x << ","
                                        << c.p1.y << " R=" << c.r << " " << c.belongsSegment);
        ExpectNear(
            AnimationCalculateHelper::CalculatePointOnLine(c.p0, c.p1, c.r, c.belongsSegment),
            c.expected);
    }
}

TEST(AnimationCalculateHelperTest, SupportPointStandsOnTheRightOfTheDirection) {
    struct Case {
        V3 p0, p1, pS, expected;
    };
    // The offset is 0.4 of the line's length, here 4 for a length of 10, and z comes from the
    // supporting point. In the diagonal case √50 · 0.4 is about 2.83, and to the right of (1, 1)
    // that is a shift of (2, -2), from (2, 2) to (4, 0).
    const std::vector<Case> cases = {
        // Horizontal: off p0's height, not the supporting point's.
        {{0, 0, 0}, {10, 0, 0}, {4, 0, 7}, {4, -4, 7}},
        {{10, 0, 0}, {0, 0, 0}, {4, 0, 7}, {4, 4, 7}},
        {{0, 0, 0}, {10, 0, 0}, {4, 3, 0}, {4, -4, 0}},
        // Upwards and downwards.
        {{0, 0, 0}, {0, 10, 0}, {0, 4, 0}, {4, 4, 0}},
        {{0, 10, 0}, {0, 0, 0}, {0, 4, 0}, {-4, 4, 0}},
        // Diagonal: 0.4 · √50 off (2, 2), square to the line.
        {{0, 0, 0}, {5, 5, 0}, {2, 2, 0}, {4, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.p0.x << "," << c.p0.y << " -> " << c.p1.x << "," << c.p1.y);
        ExpectNear(AnimationCalculateHelper::GetBezierSupportPoint(c.p0, c.p1, c.pS), c.expected);
    }
}

TEST(AnimationCalculateHelperTest, HeightsEqualToThreeDecimalsCountAsHorizontal) {
    // 1.0001 and 1.0003 both round to 1.000: the base is p0's height, R = 4 below it.
    const V3 flat = AnimationCalculateHelper::GetBezierSupportPoint(
        V3{0, 1.0001f, 0}, V3{10, 1.0003f, 0}, V3{4, 1.0002f, 0});
    EXPECT_NEAR(flat.y, 1.0001f - 4.0f, 1e-3f);
    // 1.000 and 1.002 do not: the slope is followed from the supporting point.
    const V3 slanted = AnimationCalculateHelper::GetBezierSupportPoint(
        V3{0, 1.0f, 0}, V3{10, 1.002f, 0}, V3{4, 1.0f, 0});
    // The right-hand normal of (10, 0.002) is about (0.0002, -1); four times that moves x by
    // 0.0008 and y by -4.
    EXPECT_NEAR(slanted.x, 4.0f + 0.0008f, 1e-3f);
    EXPECT_NEAR(slanted.y, 1.0f - 4.0f, 1e-2f);
}

}  // namespace
}  // namespace uitest
