/*
 * Derives calendar fields and shifted readings from one tick count relative to 1970. The getters
 * floor that count to a day for the date and use the remainder for the time, so no field is stored
 * separately. Arithmetic yields a new value, and only ToLocalTime consults the engine's clock.
 */
#include "core/utils/DateTime.h"

#include "platform/engine/core/SystemClock.h"

#include <algorithm>
#include <cmath>

namespace vornhald::utils {
namespace {

using namespace std::chrono;

constexpr sys_days kFirstDay = sys_days{year{1} / January / 1};

// Flooring keeps readings before 1970 on the right day: one tick before the epoch falls on
// 1969-12-31, where truncation would give 1970-01-01.
year_month_day DateOf(DateTime::TimePoint value) { return year_month_day{floor<days>(value)}; }

hh_mm_ss<DateTime::Ticks> TimeOf(DateTime::TimePoint value) {
    return hh_mm_ss<DateTime::Ticks>{value - floor<days>(value)};
}

DateTime::Ticks RoundedMilliseconds(double milliseconds) {
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    const double rounded =
        milliseconds >= 0 ? std::floor(milliseconds + 0.5) : std::ceil(milliseconds - 0.5);
    return duration_cast<DateTime::Ticks>(
        std::chrono::milliseconds{static_cast<std::int64_t>(rounded)});
}

}  // namespace

DateTime::DateTime() : value_(kFirstDay), kind_(DateTimeKind::Unspecified) {}

DateTime::DateTime(TimePoint value, DateTimeKind kind) : value_(value), kind_(kind) {}

// The time parts are added as durations, so hour 24 lands on midnight of the next day.
DateTime::DateTime(int yearValue, int monthValue, int dayValue, int hourValue, int minuteValue,
                   int secondValue, DateTimeKind kind)
    : value_(sys_days{year{yearValue} / month{static_cast<unsigned>(monthValue)} /
                      day{static_cast<unsigned>(dayValue)}} +
             hours{hourValue} + minutes{minuteValue} + seconds{secondValue}),
      kind_(kind) {}

int DateTime::Year() const { return static_cast<int>(DateOf(value_).year()); }
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(value_).month()));
}
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(DateOf(value_).day())); }
int DateTime::Hour() const { return static_cast<int>(TimeOf(value_).hours().count()); }
int DateTime::Minute() const { return static_cast<int>(TimeOf(value_).minutes().count()); }
int DateTime::Second() const { return static_cast<int>(TimeOf(value_).seconds().count()); }

int DateTime::Millisecond() const {
    // The cast drops the rest of a millisecond: 19,999 ticks give 1.
    return static_cast<int>(duration_cast<milliseconds>(TimeOf(value_).subseconds()).count());
}

DateTime DateTime::AddSeconds(double secondsToAdd) const {
    return AddMilliseconds(secondsToAdd * 1000.0);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return {value_ + RoundedMilliseconds(milliseconds), kind_};
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // The engine's clock counts in nanoseconds, which spans only the centuries around 1970:
    // ask for the offset of the nearest instant it can represent.
    using Engine = engine::SystemClock::TimePoint;
    const auto lowest = time_point_cast<Ticks>(Engine::min()) + days{1};
    const auto highest = time_point_cast<Ticks>(Engine::max()) - days{1};
    const auto instant = time_point_cast<Engine::duration>(std::clamp(value_, lowest, highest));
    // The offset is added to the unclamped value, so clamping affects only which offset is looked
    // up, not the date itself.
    return {value_ + engine::SystemClock::LocalOffset(instant), DateTimeKind::Local};
}

}  // namespace vornhald::utils
