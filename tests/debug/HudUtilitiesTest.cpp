/*
 * Checks two static helpers on plain values, without an engine or overlay: conversion between
 * colours and hex text, and shifting a list by one place.
 */
#include "debug/hud/ColorVH.h"
#include "debug/hud/ListExtVH.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace debugtest {
namespace {

using kestrune::debugging::Color32;
using kestrune::debugging::ColorVH;
using kestrune::debugging::ListExtVH;

TEST(ColorVHTest, ToHexWritesRoundedClampedChannelsWithoutAlpha) {
    // 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hex; below, 0.1 gives 25.5 and so 1A,
    // while 2 and -1 clamp to FF and 00.
    EXPECT_EQ(ColorVH::ToHex({1.0f, 0.5f, 0.0f, 1.0f}), "#FF8000");
    EXPECT_EQ(ColorVH::ToHex({2.0f, -1.0f, 0.1f, 0.0f}), "#FF001A");
}

TEST(ColorVHTest, HexToColorReadsTheLongAndShortForms) {
    struct Case {
        const char* text;
        bool ok;
        Color32 color;
    };
    const Case cases[] = {
        {"#0F8", true, {0x00, 0xFF, 0x88, 0xFF}},
        {"0F8A", true, {0x00, 0xFF, 0x88, 0xAA}},
        {"#12ab56", true, {0x12, 0xAB, 0x56, 0xFF}},
        {"#12AB5678", true, {0x12, 0xAB, 0x56, 0x78}},
        {"#12AB5", false, {}},
        {"#12AB567", false, {}},
        {"#GG0", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        // Starts from a non-default colour, so the failing cases prove that a refused text resets
        // the output instead of leaving it untouched.
        Color32 color{1, 2, 3, 4};
        EXPECT_EQ(ColorVH::HexToColor(c.text, color), c.ok) << c.text;
        EXPECT_EQ(color, c.color) << c.text;
    }
}

TEST(ListExtVHTest, ShiftsMoveOnePlaceAndFillTheFreeEndWithTheDefault) {
    std::vector<std::string> list{"a", "b", "c"};
    ListExtVH::ShiftLeft(list);
    EXPECT_EQ(list, (std::vector<std::string>{"b", "c", ""}));
    ListExtVH::ShiftRight(list);
    EXPECT_EQ(list, (std::vector<std::string>{"", "b", "c"}));
    // With one element nothing is left to move, so the list keeps its length and holds the
    // default.
    std::vector<int> one{5};
    ListExtVH::ShiftLeft(one);
    EXPECT_EQ(one, std::vector<int>{0});
}

}  // namespace
}  // namespace debugtest
