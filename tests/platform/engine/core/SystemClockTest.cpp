/*
 * Checks the replaceable clock: reading the time from a fixed source, splitting instants into
 * calendar fields, applying a local offset and returning to the real clock. SystemClock is static
 * and asks whichever source was set last, so a test installs a FixedSystemClock, or resets to the
 * real one, before it reads. The fixtures undo this afterwards, and RealZoneTest also restores the
 * process's time zone, which it changes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/core/SystemClock.h"

namespace {

using namespace std::chrono_literals;
using engine::CalendarTime;
using engine::FixedSystemClock;
using engine::SystemClock;
using TimePoint = std::chrono::system_clock::time_point;

// Takes whole seconds since 1970-01-01 00:00 UTC; negative values lie before that.
TimePoint At(std::int64_t unixSeconds) { return TimePoint{std::chrono::seconds{unixSeconds}}; }

class SystemClockTest : public ::testing::Test {
protected:
    // The source is shared by the whole process; without the reset a fixed time would leak into
    // whatever test runs next.
    void TearDown() override { SystemClock::Reset(); }
};

TEST_F(SystemClockTest, FixedSourceIsNowUntilMoved) {
    auto clock = std::make_shared<FixedSystemClock>(At(1700000000), 2h);
    SystemClock::SetSource(clock);

    EXPECT_EQ(SystemClock::UtcNow(), At(1700000000));
    // Read a second time on purpose: a fixed clock must not move by being read.
    EXPECT_EQ(SystemClock::UtcNow(), At(1700000000));
    EXPECT_EQ(SystemClock::LocalNow(), At(1700000000 + 7200));
    EXPECT_EQ(SystemClock::LocalOffset(At(0)), 2h);

    // The test kept its own pointer to the source, so moving that object changes what SystemClock
    // reports without setting it again.
    clock->Advance(90s);
    clock->Advance(250ms);
    EXPECT_EQ(SystemClock::UtcNow(), At(1700000090) + 250ms);
    clock->SetNow(At(0));
    clock->SetLocalOffset(-5h);
    EXPECT_EQ(SystemClock::UtcNow(), At(0));
    // Zero minus five hours is -5 * 3600 = -18000 seconds.
    EXPECT_EQ(SystemClock::LocalNow(), At(-18000));
}

TEST_F(SystemClockTest, SplitsInstantsIntoUtcCalendarFields) {
    struct Case {
        TimePoint instant;
        CalendarTime expected;
    };
    // The fields run from year to second and end with the weekday, where Sunday is 0: 1970-01-01
    // was a Thursday, hence 4. Half a second before the epoch must round down to 23:59:59 of the
    // day before; cutting towards zero would give 00:00:00. The last two rows stand at and beyond
    // the largest signed 32-bit number of seconds.
    const Case cases[] = {
        {At(0), {1970, 1, 1, 0, 0, 0, 4}},
        {At(-1), {1969, 12, 31, 23, 59, 59, 3}},
        {At(0) - 500ms, {1969, 12, 31, 23, 59, 59, 3}},
        {At(0) + 999ms, {1970, 1, 1, 0, 0, 0, 4}},
        {At(951782400), {2000, 2, 29, 0, 0, 0, 2}},
        {At(1700000000), {2023, 11, 14, 22, 13, 20, 2}},
        {At(2147483647), {2038, 1, 19, 3, 14, 7, 2}},
        {At(4102444800), {2100, 1, 1, 0, 0, 0, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instant.time_since_epoch().count());
        EXPECT_EQ(SystemClock::Utc(c.instant), c.expected);
    }
}

TEST_F(SystemClockTest, LocalFieldsApplyTheSourcesOffset) {
    struct Case {
        std::chrono::seconds offset;
        CalendarTime expected;
    };
    // 2023-11-14 22:13:20 UTC, a Tuesday.
    const Case cases[] = {
        {0s, {2023, 11, 14, 22, 13, 20, 2}},        {3h, {2023, 11, 15, 1, 13, 20, 3}},
        {5h + 30min, {2023, 11, 15, 3, 43, 20, 3}}, {-5h, {2023, 11, 14, 17, 13, 20, 2}},
        {-23h, {2023, 11, 13, 23, 13, 20, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset.count());
        // The fixed time plays no part here, because Local converts the instant it is given; only
        // the offset matters. Adding 3h to 22:13:20 gives 01:13:20 on the 15th, so the date and
        // the weekday must move along.
        SystemClock::SetSource(std::make_shared<FixedSystemClock>(At(0), c.offset));
        EXPECT_EQ(SystemClock::Local(At(1700000000)), c.expected);
    }
}

// The real source follows the process's zone, daylight saving included. POSIX zone rules need
// no zone database, so these hold on any machine.
class RealZoneTest : public SystemClockTest {
protected:
    void SetUp() override {
        // The value is copied because a later setenv may invalidate the pointer. An empty optional
        // records that the variable was not set, which is different from being set to an empty
        // text.
        if (const char* zone = std::getenv("TZ")) saved_ = zone;
    }
    void TearDown() override {
        // The zone goes back before the base class resets the clock, and tzset makes the C library
        // take up the restored value.
        if (saved_) {
            ::setenv("TZ", saved_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
        SystemClockTest::TearDown();
    }
    static void UseZone(const char* zone) {
        ::setenv("TZ", zone, 1);
        ::tzset();
    }

    std::optional<std::string> saved_;
};

TEST_F(RealZoneTest, OffsetFollowsTheZoneAtThatInstant) {
    struct Case {
        const char* zone;
        TimePoint instant;
        std::chrono::seconds offset;
    };
    const TimePoint winter = At(1705276800);  // 2024-01-15 00:00 UTC
    const TimePoint summer = At(1721001600);  // 2024-07-15 00:00 UTC
    // In a POSIX zone the number is what must be added to local time to get UTC, so the sign is
    // reversed: "XST-3" is three hours ahead and "YST5" five behind. The zones with daylight
    // saving show that the offset depends on the instant asked about, not on today's date.
    const Case cases[] = {
        {"UTC0", winter, 0s},
        {"XST-3", winter, 3h},
        {"YST5", summer, -5h},
        {"CET-1CEST,M3.5.0,M10.5.0/3", winter, 1h},
        {"CET-1CEST,M3.5.0,M10.5.0/3", summer, 2h},
        {"EST5EDT,M3.2.0,M11.1.0", summer, -4h},
    };
    // Makes sure the real source is the one being asked, as a fixed one would ignore the zone.
    SystemClock::Reset();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        UseZone(c.zone);
        EXPECT_EQ(SystemClock::LocalOffset(c.instant), c.offset);
    }
    UseZone("XST-3");
    EXPECT_EQ(SystemClock::Local(At(1700000000)), (CalendarTime{2023, 11, 15, 1, 13, 20, 3}));
}

TEST_F(SystemClockTest, ResetAndANullSourceGoBackToTheRealClock) {
    for (const bool useNull : {false, true}) {
        SCOPED_TRACE(useNull ? "null source" : "Reset");
        SystemClock::SetSource(std::make_shared<FixedSystemClock>(At(0)));
        if (useNull) {
            SystemClock::SetSource(nullptr);
        } else {
            SystemClock::Reset();
        }
        // The real time cannot be known in advance, so the reading is caught between two others.
        // Equal values are allowed, since the clock may not tick between the calls.
        const auto before = std::chrono::system_clock::now();
        const auto now = SystemClock::UtcNow();
        const auto after = std::chrono::system_clock::now();
        EXPECT_LE(before, now);
        EXPECT_LE(now, after);
    }
}

}  // namespace
