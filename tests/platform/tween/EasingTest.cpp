/*
 * Checks the easing curves as plain functions of a time from 0 to 1, with no engine or fixture.
 * One test walks through the enumeration and checks both ends of each curve, a second compares
 * chosen points with values worked out by hand, and the third checks the optional parameter that
 * changes the back and elastic curves.
 */
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tween::Ease;
using tween::Easing;

TEST(EasingTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The loop steps through the numeric values, so it relies on the enumerators from Linear to
    // InOutBounce having no gaps. An ease placed outside that range would not be checked.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE("ease " + std::to_string(i));
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-5f);
    }
}

TEST(EasingTest, ValuesAtFixedPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Worked out by hand from the curves' formulas.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.29289322f},      // 1 - cos(pi/4)
        {Ease::OutSine, 0.5f, 0.70710678f},     // sin(pi/4)
        {Ease::InOutSine, 0.25f, 0.14644661f},  // (1 - cos(pi/4)) / 2
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.13397460f},     // 1 - sqrt(0.75)
        {Ease::OutCirc, 0.5f, 0.86602540f},    // sqrt(0.75)
        {Ease::InOutCirc, 0.25f, 0.0669873f},  // (1 - sqrt(0.75)) / 2
        {Ease::InBack, 0.5f, -0.0876975f},     // 0.25 * (2.70158 * 0.5 - 1.70158)
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutElastic, 0.5f, 1.015625f},  // 2^-5 * sin(8.90118) + 1, period 0.3
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    // Many rows follow from one another. OutBounce at 0.5 is 0.765625, so InBounce there is 1 -
    // 0.765625 = 0.234375, and InOutBounce at 0.25 is half of that, 0.1171875. A change to one
    // curve can therefore fail several rows.
    for (const auto& c : cases) {
        SCOPED_TRACE("ease " + std::to_string(static_cast<int>(c.ease)) + " at " +
                     std::to_string(c.t));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 2e-5f);
    }
}

// With overshoot s, InBack at 0.5 is 0.25 * ((s + 1) * 0.5 - s). An s near 0 gives 0.125, the
// plain cubic; an s of 3 gives -0.25, below the -0.0877 of the default.
TEST(EasingTest, BackOvershootAndElasticAmplitudeAreTunable) {
    // No overshoot: InBack becomes a cubic.
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 1e-9f), 0.125f, 1e-5f);
    // A larger overshoot dips further below the start.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.5f, 3.0f), Easing::Evaluate(Ease::InBack, 0.5f));
    // Amplitude 2 doubles the first swing past the end.
    const float normal = Easing::Evaluate(Ease::OutElastic, 0.1f) - 1.0f;
    const float doubled = Easing::Evaluate(Ease::OutElastic, 0.1f, 2.0f) - 1.0f;
    // The swing only has to grow; by how much is not checked.
    EXPECT_GT(doubled, normal);
}

}  // namespace
