/*
 * Serves wall-clock time through one replaceable source shared by the whole process. SystemClock
 * forwards to the current source, which is the real one until SetSource installs another, and
 * derives local time by adding the source's offset to a UTC instant.
 */
#include "platform/engine/core/SystemClock.h"

#include <ctime>

namespace engine {
namespace {

using namespace std::chrono;

std::shared_ptr<const SystemClockSource> RealSource() {
    static const auto source = std::make_shared<const RealSystemClock>();
    return source;
}

std::shared_ptr<const SystemClockSource>& Current() {
    static std::shared_ptr<const SystemClockSource> source = RealSource();
    return source;
}

}  // namespace

// localtime_r need not read the time zone settings itself, so they are loaded here first.
RealSystemClock::RealSystemClock() { ::tzset(); }

SystemClockSource::TimePoint RealSystemClock::UtcNow() const { return system_clock::now(); }

seconds RealSystemClock::LocalOffset(TimePoint instant) const {
    const std::time_t stamp = floor<seconds>(instant).time_since_epoch().count();
    std::tm local{};
    // An instant that can't be converted is treated as UTC.
    if (::localtime_r(&stamp, &local) == nullptr) return seconds{0};
    return seconds{local.tm_gmtoff};
}

SystemClock::TimePoint SystemClock::UtcNow() { return Current()->UtcNow(); }

seconds SystemClock::LocalOffset(TimePoint instant) { return Current()->LocalOffset(instant); }

SystemClock::TimePoint SystemClock::LocalNow() {
    const auto& source = Current();
    // One reading serves both the time and its offset, so the two can't fall on different sides of
    // an offset change.
    const TimePoint now = source->UtcNow();
    return now + source->LocalOffset(now);
}

// Flooring to the day keeps the time of day non-negative. One second before the epoch gives
// 1969-12-31, 23:59:59 and dayOfWeek 3, a Wednesday.
CalendarTime SystemClock::Utc(TimePoint instant) {
    const auto whole = floor<seconds>(instant);
    const auto dayStart = floor<days>(whole);
    const year_month_day date{dayStart};
    const hh_mm_ss time{whole - dayStart};
    CalendarTime fields;
    fields.year = static_cast<int>(date.year());
    fields.month = static_cast<int>(static_cast<unsigned>(date.month()));
    fields.day = static_cast<int>(static_cast<unsigned>(date.day()));
    fields.hour = static_cast<int>(time.hours().count());
    fields.minute = static_cast<int>(time.minutes().count());
    fields.second = static_cast<int>(time.seconds().count());
    fields.dayOfWeek = static_cast<int>(weekday{dayStart}.c_encoding());
    return fields;
}

// Shifts first and splits as UTC, so the date follows: 23:30 UTC with an offset of 3600 seconds
// becomes 00:30 of the next day.
CalendarTime SystemClock::Local(TimePoint instant) { return Utc(instant + LocalOffset(instant)); }

void SystemClock::SetSource(std::shared_ptr<const SystemClockSource> source) {
    Current() = source ? std::move(source) : RealSource();
}

void SystemClock::Reset() { Current() = RealSource(); }

}  // namespace engine
