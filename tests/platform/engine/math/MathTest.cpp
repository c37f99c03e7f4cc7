/*
 * Pins down the arithmetic of the engine's vectors, colours and quaternions: interpolation,
 * conversion, tolerant comparison and rotation. The tests need no engine fixture and share no
 * state, so they can run in whatever order.
 */
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

TEST(MathTest, LerpClampsItsParameterAndLerpUnclampedDoesNot) {
    struct Case {
        float t;
        float clamped;
        float unclamped;
    };
    // The range from 2 to 6 is 4 wide. At t = -0.5 the unclamped result is 2 - 2 = 0 and the
    // clamped one stays at 2; at t = 1.5 they are 2 + 6 = 8 and 6.
    const Case cases[] = {
        {-0.5f, 2.0f, 0.0f}, {0.0f, 2.0f, 2.0f}, {0.25f, 3.0f, 3.0f}, {1.5f, 6.0f, 8.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(engine::Mathf::Lerp(2.0f, 6.0f, c.t), c.clamped);
        EXPECT_FLOAT_EQ(engine::Mathf::LerpUnclamped(2.0f, 6.0f, c.t), c.unclamped);
        EXPECT_FLOAT_EQ(Vector3::Lerp({2.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, c.t).x, c.clamped);
        EXPECT_FLOAT_EQ(Color::Lerp(Color(2.0f, 0.0f, 0.0f), Color(6.0f, 0.0f, 0.0f), c.t).r,
                        c.clamped);
    }
}

TEST(MathTest, VectorsConvertAndCombine) {
    // A flat vector converts without a cast and gets z = 0. The way back, below, drops z and is
    // written as a cast.
    const Vector3 fromFlat = Vector2{1.0f, 2.0f};
    EXPECT_EQ(fromFlat, Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(static_cast<Vector2>(Vector3(1.0f, 2.0f, 3.0f)), Vector2(1.0f, 2.0f));
    EXPECT_EQ(Vector4(Vector3(1.0f, 2.0f, 3.0f)), Vector4(1.0f, 2.0f, 3.0f, 0.0f));
    // The order of the operands matters: swapping them would flip the sign of the result.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_FLOAT_EQ(Vector3(3.0f, 4.0f, 0.0f).magnitude(), 5.0f);
    // A zero vector has no direction; its normalized form must be zero and not the result of a
    // division by zero.
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    // The left colour names no alpha and counts as opaque, hence an alpha of 1 * 0.5 = 0.5.
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f) * Color(0.5f, 1.0f, 0.0f, 0.5f),
              Color(0.25f, 0.5f, 0.0f, 0.5f));
}

TEST(MathTest, ApproximatelyAllowsItsToleranceAndNoMore) {
    // The default tolerance lets a difference of about 0.000001 pass and refuses 0.001; the third
    // call accepts that same 0.001 because it passes 0.01 as its tolerance.
    EXPECT_TRUE(Vector3::Approximately({1.0f, 2.0f, 3.0f}, {1.000001f, 2.0f, 3.0f}));
    EXPECT_FALSE(Vector3::Approximately({1.0f, 2.0f, 3.0f}, {1.001f, 2.0f, 3.0f}));
    EXPECT_TRUE(Vector3::Approximately({1.0f, 2.0f, 3.0f}, {1.001f, 2.0f, 3.0f}, 0.01f));
    EXPECT_TRUE(Color::Approximately(Color(0.1f + 0.2f, 0.0f, 0.0f), Color(0.3f, 0.0f, 0.0f)));
    // q and -q are the same rotation.
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    EXPECT_TRUE(Quaternion::Approximately(q, Quaternion(-q.x, -q.y, -q.z, -q.w)));
}

TEST(MathTest, RotationsComposeInvertAndInterpolate) {
    const Quaternion a = Quaternion::AngleAxis(30.0f, Vector3::up());
    const Quaternion b = Quaternion::AngleAxis(60.0f, Vector3::up());
    // Both turns are about the same axis, so their angles add up: 30 + 30 = 60 degrees.
    EXPECT_TRUE(Quaternion::Approximately(a * a, b));
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::Inverse(a) * a, Quaternion::identity()));
    EXPECT_NEAR(Quaternion::Angle(a, b), 30.0f, 1e-3f);
    // Halfway from no turn to 60 degrees is 30 degrees, which is a.
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::Slerp(Quaternion::identity(), b, 0.5f), a));
    // The parameter 2 is clamped to 1, so the result stops at b instead of turning on to 120
    // degrees.
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::Lerp(Quaternion::identity(), b, 2.0f), b));
}

}  // namespace
