/*
 * Checks the countdowns of a character card against a fixed clock, and the rarity of a card whose
 * library id is unknown. Both clock and time settings are global, so they are reset after each
 * test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "platform/engine/core/SystemClock.h"
#include "player/CharactersData.h"
#include "server/game/TimeUtil.h"

namespace kestrune {
namespace {

using namespace std::chrono;

class CharacterTimesTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeUtil::Reset();
        engine::SystemClock::SetSource(std::make_shared<engine::FixedSystemClock>(
            engine::SystemClock::TimePoint{seconds{1'700'000'000}}));
        TimeUtil::SetTimeHackSource([] { return 600; });
        // This takes the server's time in milliseconds, not an offset. It is the same moment as
        // the fixed clock, so the two agree.
        TimeUtil::SetServerTimeDifference(1'700'000'000'000ull);
    }
    void TearDown() override {
        TimeUtil::Reset();
        engine::SystemClock::Reset();
    }
};

TEST_F(CharacterTimesTest, RemainingTimesCountOnlyInTheirState) {
    CharactersData::Character card;
    card.StateCompleteStamp = 1'700'001'000;
    struct Case {
        ECharState state;
        std::int32_t modify, burn, battle, recovery;
    };
    // The stamp is 1000 seconds ahead. Modification, battle and recovery subtract the 600 of the
    // time hack and give 400; burning ignores it and gives 1000.
    for (const Case& c :
         {Case{ECharState::Modification, 400, 0, 0, 0}, Case{ECharState::Temp, 0, 1000, 0, 0},
          Case{ECharState::Battle, 0, 0, 400, 0}, Case{ECharState::Recovery, 0, 0, 0, 400},
          Case{ECharState::Collection, 0, 0, 0, 0}}) {
        card.State = c.state;
        EXPECT_EQ(card.GetModifyRemainingTime(), c.modify);
        EXPECT_EQ(card.GetBurnRemainingTime(), c.burn);
        EXPECT_EQ(card.GetBattleRemainingTime(), c.battle);
        EXPECT_EQ(card.GetRecoveryRemainingTime(), c.recovery);
    }
    card.State = ECharState::Battle;
    // A stamp already passed is not cut off at zero: 0 - 600 = -600.
    card.StateCompleteStamp = 1'700'000'000;
    EXPECT_EQ(card.GetBattleRemainingTime(), -600);
}

TEST_F(CharacterTimesTest, UnknownCharacterIsCommon) {
    CharactersData::Character card;
    card.LibId = 404;
    EXPECT_EQ(card.GetRarity(), ECharacterRarityType::Common);
}

}  // namespace
}  // namespace kestrune
