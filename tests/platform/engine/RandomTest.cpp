/*
 * Checks that the engine's random numbers repeat for a given seed, restart with each new
 * Application and stay within the requested range.
 */
#include "platform/engine/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"

namespace engine {
namespace {

std::vector<std::int32_t> Draw(int count) {
    std::vector<std::int32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::Range(0, 1000));
    return values;
}

TEST(Random, ASeedGivesAFixedSequence) {
    Random::SetSeed(7);
    const auto first = Draw(10);
    Random::SetSeed(7);
    EXPECT_EQ(Draw(10), first);
    EXPECT_EQ(Random::Seed(), 7u);
    Random::SetSeed(8);
    EXPECT_NE(Draw(10), first);
}

TEST(Random, AFreshApplicationStartsFromTheDefaultSeed) {
    Random::SetSeed(123);
    std::vector<std::int32_t> first;
    {
        Application application(std::make_shared<ManualClock>());
        first = Draw(5);
    }
    // Moves the generator on, so the second Application matches the first only if constructing it
    // resets the seed.
    Draw(3);
    Application application(std::make_shared<ManualClock>());
    EXPECT_EQ(Draw(5), first);
    EXPECT_EQ(Random::Seed(), Random::kDefaultSeed);
}

TEST(Random, RangesStayInBounds) {
    Random::SetSeed(1);
    for (int i = 0; i < 1000; ++i) {
        const auto whole = Random::Range(-3, 4);
        EXPECT_GE(whole, -3);
        EXPECT_LT(whole, 4);
        const float fraction = Random::value();
        EXPECT_GE(fraction, 0.0f);
        EXPECT_LE(fraction, 1.0f);
    }
    // An empty or reversed range returns its lower bound instead of failing.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    // The width of this range does not fit in a signed 32-bit integer, and the upper bound stays
    // excluded even here.
    EXPECT_NE(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

}  // namespace
}  // namespace engine
