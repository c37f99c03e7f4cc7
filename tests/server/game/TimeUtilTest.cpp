/*
 * Checks how the game clock is derived from the device clock, the last server time and an optional
 * time hack, and how durations are shortened to text. The tests replace the system clock with a
 * fixed one, so the expected seconds are exact.
 */
#include "server/game/TimeUtil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "content/library/LibrariesData.h"
#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/SystemClock.h"

namespace kestrune {
namespace {

using namespace std::chrono;

class GameTimeUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // TimeUtil keeps its server difference and hack source in static state, which would leak
        // between tests. It is reset on both sides of a test.
        TimeUtil::Reset();
        clock_ = std::make_shared<engine::FixedSystemClock>(
            engine::SystemClock::TimePoint{seconds{kDeviceNow}});
        engine::SystemClock::SetSource(clock_);
    }
    void TearDown() override {
        TimeUtil::Reset();
        engine::SystemClock::Reset();
    }

    static constexpr std::int32_t kDeviceNow = 1699990000;
    // Kept by the fixture as well as by SystemClock, so a test can move the time after installing
    // it.
    std::shared_ptr<engine::FixedSystemClock> clock_;
};

TEST_F(GameTimeUtilTest, BeforeAnyAnswerTheCacheIsTheDeviceClock) {
    EXPECT_EQ(TimeUtil::GetCachedServerTime(), kDeviceNow);
    EXPECT_EQ(TimeUtil::GetCachedServerTimeWithoutHackTime(), kDeviceNow);
}

TEST_F(GameTimeUtilTest, ServerMillisecondsAreTruncatedToSeconds) {
    TimeUtil::SetServerTimeDifference(1'700'000'000'500ull);
    // The 500 ms are dropped, not rounded. The server is 10000 s ahead of kDeviceNow, and that
    // difference is kept while the device clock advances 30 s.
    EXPECT_EQ(TimeUtil::GetCachedServerTime(), 1'700'000'000);

    clock_->Advance(seconds{30});
    EXPECT_EQ(TimeUtil::GetCachedServerTime(), 1'700'000'030);
}

TEST_F(GameTimeUtilTest, TimeHackMovesOnlyTheHackedClock) {
    TimeUtil::SetTimeHackSource([] { return 3600; });
    TimeUtil::SetServerTimeDifference(1'700'000'000'000ull);
    EXPECT_EQ(TimeUtil::GetCachedServerTime() - TimeUtil::GetCachedServerTimeWithoutHackTime(),
              3600);
    EXPECT_EQ(TimeUtil::GetCachedServerTimeWithoutHackTime(), 1'700'000'000);
}

TEST_F(GameTimeUtilTest, ShortTimeUsesTheLanguageUnitWords) {
    LocaleLibrary locale;
    locale.Load(LibrariesData::Parse(
        R"({"locale":{"shared":{"time":{"seconds":"с","minutes":"м","hours":"ч","days":"д"}}}})"));
    // 90061 s is 1 day, 1 hour, 1 minute and 1 second. The result stops after two units, so the
    // minute and second are left out.
    EXPECT_EQ(TimeUtil::GetShortTimeInHoursAndMin(90061, false, 2), "1д1ч");
}

}  // namespace
}  // namespace kestrune
