#include "platform/haptics/Haptics.h"

#include <gtest/gtest.h>

#include <vector>

namespace haptics {
namespace {

using Played = std::vector<HapticTypes>;

TEST(Haptics, RecordsThePresetsInOrderWhileTheSwitchIsOn) {
    EXPECT_TRUE(Haptics::HapticsEnabled());
    Haptics::Haptic(HapticTypes::Selection);
    Haptics::Haptic(HapticTypes::LightImpact);
    Haptics::Haptic(HapticTypes::Selection);
    EXPECT_EQ(Haptics::Played(),
              (Played{HapticTypes::Selection, HapticTypes::LightImpact, HapticTypes::Selection}));
}

TEST(Haptics, PlaysNothingWhileSwitchedOff) {
    Haptics::SetHapticsEnabled(false);
    Haptics::Haptic(HapticTypes::LightImpact);
    EXPECT_TRUE(Haptics::Played().empty());

    Haptics::SetHapticsEnabled(true);
    Haptics::Haptic(HapticTypes::Selection);
    EXPECT_EQ(Haptics::Played(), (Played{HapticTypes::Selection}));
}

TEST(Haptics, ResetSwitchesOnAndForgets) {
    Haptics::Haptic(HapticTypes::Selection);
    Haptics::SetHapticsEnabled(false);
    Haptics::Reset();
    EXPECT_TRUE(Haptics::HapticsEnabled());
    EXPECT_TRUE(Haptics::Played().empty());
}

}  // namespace
}  // namespace haptics
