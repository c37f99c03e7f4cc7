/*
 * Checks a random pick from a list and an in-place shuffle, both drawing on the engine's global
 * random generator. A fixed seed before each test makes the draws repeatable, and the default seed
 * is put back afterwards for the tests that follow.
 */
#include "player/ArrayUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/core/Random.h"

namespace kestrune {
namespace {

class ArrayUtilTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::SetSeed(42); }
    void TearDown() override { engine::Random::SetSeed(engine::Random::kDefaultSeed); }
};

TEST_F(ArrayUtilTest, RandomElementOfEmptyAndSingleLists) {
    EXPECT_FALSE(ArrayUtil::GetRandomElement(std::vector<int>{}).has_value());
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ArrayUtil::GetRandomElement(std::vector<std::string>{"only"}), "only");
    }
}

TEST_F(ArrayUtilTest, RandomElementReachesEveryElement) {
    const std::vector<int> list{1, 2, 3, 4};
    std::vector<int> seen;
    // With even draws, a given element is missed 200 times with a chance of 0.75 to the power 200.
    for (int i = 0; i < 200; ++i) seen.push_back(*ArrayUtil::GetRandomElement(list));
    for (int value : list) EXPECT_NE(std::count(seen.begin(), seen.end(), value), 0) << value;
}

TEST_F(ArrayUtilTest, ShuffleKeepsTheElementsAndFollowsTheSeed) {
    std::vector<int> empty;
    ArrayUtil::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{7};
    ArrayUtil::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});

    std::vector<int> first{1, 2, 3, 4, 5, 6, 7, 8};
    ArrayUtil::Shuffle(first);
    // The shuffle of the first list moved the generator on, so it has to be seeded again. The
    // results then match because shuffling the empty and the one-element list drew no numbers.
    engine::Random::SetSeed(42);
    std::vector<int> second{1, 2, 3, 4, 5, 6, 7, 8};
    ArrayUtil::Shuffle(second);

    EXPECT_EQ(first, second);
    auto sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
}  // namespace kestrune
