#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

namespace vornhald::utils {

enum class DateTimeKind : std::int32_t { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date-time with a kind, as the time texts and stamps are computed from it. The
// value is a wall-clock reading in 100 ns ticks; the kind says which clock it was read on. As
// with the engine's own date-times, arithmetic and comparisons look at the reading only, never
// at the kind, and nothing converts between kinds unless asked to.
class DateTime {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using TimePoint = std::chrono::time_point<std::chrono::system_clock, Ticks>;

    // The empty date: 0001-01-01 00:00:00, unspecified.
    DateTime();
    DateTime(TimePoint value, DateTimeKind kind);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);

    TimePoint Value() const { return value_; }
    DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    // Whole-millisecond steps, rounded to the nearest millisecond; the kind is kept.
    DateTime AddSeconds(double seconds) const;
    DateTime AddMilliseconds(double milliseconds) const;

    // A UTC or unspecified reading moved into the local zone of the engine's wall clock; a
    // local reading is returned as it is.
    DateTime ToLocalTime() const;

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.value_ == b.value_; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.value_ <=> b.value_; }

private:
    TimePoint value_;
    DateTimeKind kind_;
};

}  // namespace vornhald::utils
