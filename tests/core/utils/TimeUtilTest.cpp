/*
 * Checks the time helpers: durations as text, dates as text, conversions between stamps and
 * date-times, same-day tests and the shifting of delays that end at night. A fixed clock replaces
 * the system clock for each test, so "now" and the time zone are known and the expected values can
 * be written out. Many cases sit close to midnight, where the local and the UTC date differ.
 */
#include "core/utils/TimeUtil.h"

#include "platform/engine/core/SystemClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

namespace vornhald::utils {
namespace {

using namespace std::chrono;

// "Now" fixed at 2024-03-05 22:30:15.250 UTC, in a zone three hours east of UTC.
class TimeUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With the three-hour offset the local time is 01:30:15 on the 6th, while UTC is still on
        // the 5th.
        clock_ = std::make_shared<engine::FixedSystemClock>(
            sys_days{2024y / March / 5} + 22h + 30min + 15s + 250ms, hours{3});
        engine::SystemClock::SetSource(clock_);
    }
    // The clock source is shared, so it is put back for the tests that follow.
    void TearDown() override { engine::SystemClock::Reset(); }

    static constexpr std::int64_t kNow = 1709677815;  // 2024-03-05 22:30:15 UTC
    std::shared_ptr<engine::FixedSystemClock> clock_;
};

TEST_F(TimeUtilTest, SecondsToTimeWritesTheSelectedParts) {
    struct Case {
        int seconds;
        bool days, hours, minutes, secs;
        const char* expected;
    };
    // 3725 is 1 h, 2 min and 5 s. 90061 is one day, hour, minute and second, so a part that is
    // left out simply disappears. Two digits are a minimum, hence "123:00". A negative duration
    // carries its sign in each part that is not zero: -3725 splits into -1, -2 and -5.
    const Case cases[] = {
        {3725, false, true, true, true, "01:02:05"},
        {90061, true, true, true, true, "01:01:01:01"},
        {90061, false, true, true, true, "01:01:01"},  // the day is not carried into the hours
        {90061, true, false, false, false, "01"},
        {90061, false, false, false, false, ""},
        {0, false, true, true, true, "00:00:00"},
        {59, false, false, true, false, "00"},
        {123 * 86400, true, true, false, false, "123:00"},
        {-5, false, false, true, true, "00:-05"},
        {-3725, false, true, true, true, "-01:-02:-05"},
        {3600, true, true, false, false, "00:01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeUtil::SecondsToTime(c.seconds, c.days, c.hours, c.minutes, c.secs),
                  c.expected);
    }
}

TEST_F(TimeUtilTest, ShortTimeShowsDaysAlwaysAndLimitsTheOtherParts) {
    // The labels run from the smallest unit to the largest, the reverse of the output.
    const TimeUtil::Time labels{"s", "m", "h", "d"};
    struct Case {
        int seconds;
        bool showZeros;
        int maxParts;
        const char* expected;
    };
    // Days appear even with a limit of 0 but still use up a place: two days and 5 s with a limit
    // of 1 give "2d". Skipped zeros use none: 3601 with a limit of 2 gives "1h1s", although the
    // minutes lie between.
    const Case cases[] = {
        {90061, false, 2, "1d1h"},       {3661, false, 0, ""},     {86400, false, 0, "1d"},
        {90061, false, 4, "1d1h1m1s"},   {3601, false, 2, "1h1s"}, {0, false, 3, ""},
        {0, true, 4, "0d0h0m0s"},        {86400, true, 2, "1d0h"}, {61, false, 1, "1m"},
        {2 * 86400 + 5, false, 1, "2d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeUtil::GetShortTimeInHoursAndMin(labels, c.seconds, c.showZeros, c.maxParts),
                  c.expected);
    }
}

TEST_F(TimeUtilTest, DateTextsOfStampsShowTheirUtcDate) {
    struct Case {
        std::int64_t stamp;
        bool milliseconds;
        const char* date;
        const char* dateTime;  // with "{0}-{1}-{2} {3}:{4}:{5}"
    };
    // The 999 extra milliseconds are dropped, not rounded up to second 16, and a stamp of -1 falls
    // one second before 1970.
    const Case cases[] = {
        {0, false, "1970-01-01", "1970-01-01 00:00:00"},
        {0, true, "1970-01-01", "1970-01-01 00:00:00"},
        {kNow, false, "2024-03-05", "2024-03-05 22:30:15"},
        {kNow * 1000 + 999, true, "2024-03-05", "2024-03-05 22:30:15"},
        {-1, false, "1969-12-31", "1969-12-31 23:59:59"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stamp);
        EXPECT_EQ(TimeUtil::GetDateFormat(c.stamp, c.milliseconds), c.date);
        // The kind must not change the text; the local one would otherwise be three hours ahead.
        for (auto kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified}) {
            EXPECT_EQ(TimeUtil::GetDateTimeFormat(c.stamp, c.milliseconds,
                                                  "{0}-{1}-{2} {3}:{4}:{5}", kind),
                      c.dateTime);
        }
    }
}

TEST_F(TimeUtilTest, DateTextsOfNowShowTheUtcDate) {
    EXPECT_EQ(TimeUtil::GetDateFormat(), "2024-03-05");
    // Local time would give 06.03. and 01h here.
    EXPECT_EQ(TimeUtil::GetDateTimeFormat("{2}.{1}.{0} {3}h"), "05.03.2024 22h");
}

TEST_F(TimeUtilTest, CompositeFormatsFollowTheEngineRules) {
    struct Case {
        const char* format;
        const char* expected;
    };
    // Doubled braces are literal, so "{{{0}}}" is a brace, field 0 and a brace. A width of 4 pads
    // on the left, -4 on the right. The pattern "000" has no effect on the month, which stays
    // "01".
    const Case cases[] = {
        {"{{{0}}}", "{1970}"},
        {"[{1,4}|{2,-4}]", "[  01|01  ]"},
        {"{1:000}", "01"},
        {"no fields", "no fields"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(TimeUtil::GetDateTimeFormat(0, false, c.format, DateTimeKind::Utc), c.expected);
    }
    // The fields run from 0 to 5, so 6 is out of range; the others are an unclosed field, a stray
    // closing brace, a name instead of a number and an empty field.
    for (const char* bad : {"{6}", "{0", "}", "{x}", "{}"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(TimeUtil::GetDateTimeFormat(0, false, bad, DateTimeKind::Utc),
                     std::invalid_argument);
    }
}

TEST_F(TimeUtilTest, StampsOfNow) {
    EXPECT_EQ(TimeUtil::GetTimestamp(), kNow);
    EXPECT_EQ(TimeUtil::GetTimestampInMilliseconds(), kNow * 1000 + 250);
    // A local date-time gives a local wall-clock stamp.
    EXPECT_EQ(TimeUtil::GetLocalTimestamp(), kNow + 3 * 3600);
}

TEST_F(TimeUtilTest, StampsTruncateTowardZero) {
    const DateTime before = TimeUtil::UNIX_EPOCH.AddMilliseconds(-1500);
    // -1.5 s becomes -1; rounding down would give -2.
    EXPECT_EQ(TimeUtil::GetTimestamp(before), -1);
    EXPECT_EQ(TimeUtil::GetTimestampInMilliseconds(before), -1500);
    EXPECT_EQ(TimeUtil::GetTimestamp(TimeUtil::UNIX_EPOCH.AddMilliseconds(1999)), 1);
}

TEST_F(TimeUtilTest, StampConversionsToDateTimes) {
    const DateTime utc = TimeUtil::GetUtcDateTime(kNow);
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.Hour(), 22);

    const DateTime local = TimeUtil::TimestampToDateTime(kNow);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // 22:30 plus three hours passes midnight, so both the day and the hour change.
    EXPECT_EQ(local.Day(), 6);
    EXPECT_EQ(local.Hour(), 1);

    // The first argument has no influence.
    for (const DateTime& any : {DateTime(), utc}) {
        const DateTime epoch = TimeUtil::FromSecondsTimeStamp(any, 0);
        EXPECT_EQ(epoch.Kind(), DateTimeKind::Local);
        // Stamp 0 is midnight UTC and therefore 03:00 in the fixed zone.
        EXPECT_EQ(epoch, DateTime(1970, 1, 1, 3, 0, 0));
    }
}

TEST_F(TimeUtilTest, SameDayTestsCompareLocalOrUtcDates) {
    // 21:00 UTC is local midnight three hours east.
    const double lastLocalSecond = 1709672399;  // 2024-03-05 20:59:59 UTC
    const double firstLocalSecond = lastLocalSecond + 1;
    EXPECT_FALSE(TimeUtil::IsSameDay(lastLocalSecond, firstLocalSecond));
    EXPECT_TRUE(TimeUtil::IsSameDayUtc(lastLocalSecond, firstLocalSecond));

    const double utcMidnight = 1709683200;  // 2024-03-06 00:00:00 UTC
    // In local time these are 02:59:59 and 03:00:00 on the 6th, one day there but two in UTC.
    EXPECT_TRUE(TimeUtil::IsSameDay(utcMidnight - 1, utcMidnight));
    EXPECT_FALSE(TimeUtil::IsSameDayUtc(utcMidnight - 1, utcMidnight));
}

TEST_F(TimeUtilTest, MissNightTimeMovesNightDelaysToEleven) {
    // Local now is 01:30:15 on the 6th; 11:00:15 on the 7th is 120600 s away.
    struct Case {
        // The local time at which the delay would end; it only labels a failure.
        const char* ends;
        int delay;
        int expected;
    };
    // A delay ending from 22:00 on, or in the early hours, is stretched to the next 11:00, with
    // the 15 seconds kept. 73740 s ends at 21:59:15 and stays; 73800 s ends at 22:00:15 and
    // becomes 33 h 30 min, or 120600 s. A zero delay counts too: it ends at 01:30:15, and 9 h 30
    // min make 34200 s.
    const Case cases[] = {
        {"01:30:15", 0, 34200},  // 11:00:15 the same day
        {"11:00:15", 34200, 34200},
        {"21:59:15", 73740, 73740},
        {"22:00:15", 73800, 120600},
        {"23:00:15", 77400, 120600},
        {"01:15:15 next day", 85500, 120600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ends);
        int seconds = c.delay;
        // Changes its argument in place, hence the copy of the delay.
        TimeUtil::MissNightTime(seconds);
        EXPECT_EQ(seconds, c.expected);
    }
}

}  // namespace
}  // namespace vornhald::utils
