#pragma once

#include "core/utils/DateTime.h"

#include <cstdint>
#include <string>

namespace vornhald::utils {

// Unix time stamps and the duration and date texts shown on timers and lists. Stamps in
// seconds are signed 32-bit, in milliseconds signed 64-bit, both counted from UNIX_EPOCH. "Now"
// comes from the engine's wall clock, so tests fix it there. The game's own time utility
// derives from this class and supplies the unit labels.
class TimeUtil {
public:
    // Unit labels of GetShortTimeInHoursAndMin, e.g. "s", "m", "h", "d".
    struct Time {
        std::string seconds;
        std::string minutes;
        std::string hours;
        std::string days;
    };

    static const DateTime UNIX_EPOCH;
    static constexpr int dayInSec = 86400;
    static constexpr int SECONDS_PER_MINUTE = 60;
    static constexpr int MINUTES_PER_HOUR = 60;
    static constexpr int HOURS_PER_DAY = 24;
    static constexpr int SECONDS_PER_HOUR = 3600;
    static constexpr int SECONDS_PER_DAY = 86400;
    static constexpr int MINUTES_PER_DAY = 1440;

    static DateTime UtcNow();

    static std::int32_t GetTimestamp();
    // Whole seconds from UNIX_EPOCH, truncated toward zero. Kinds are not converted: a local
    // date-time gives a local wall-clock stamp.
    static std::int32_t GetTimestamp(const DateTime& dateTime);
    static std::int32_t GetLocalTimestamp();
    static std::int64_t GetTimestampInMilliseconds();
    static std::int64_t GetTimestampInMilliseconds(const DateTime& dateTime);

    static DateTime GetUtcDateTime(double timestamp);
    static DateTime TimestampToDateTime(double timestamp);
    // `time` has no influence on the result; callers pass the empty date.
    static DateTime FromSecondsTimeStamp(const DateTime& time, int stamp);

    static bool IsSameDay(double seconds1, double seconds2);
    static bool IsSameDayUtc(double seconds1, double seconds2);

    // Moves a delay (seconds from now) that would end at night to 11:00 local time.
    static void MissNightTime(int& seconds);

    // "01:02:05": the selected parts, days to seconds, at least two digits each.
    static std::string SecondsToTime(int seconds, bool showDays, bool showHours, bool showMinutes,
                                     bool showSeconds);

    // "1970-01-01": the UTC date now, or of a stamp in seconds or milliseconds.
    static std::string GetDateFormat();
    static std::string GetDateFormat(std::int64_t stamp, bool milliseconds);

    // The caller's composite format filled with {0} year, {1} month, {2} day, {3} hour,
    // {4} minute and {5} second, all but the year two digits. The stamp form shows the UTC
    // fields of the stamp whatever kind is passed. A malformed format raises an error.
    static std::string GetDateTimeFormat(const std::string& format);
    static std::string GetDateTimeFormat(std::int64_t stamp, bool milliseconds,
                                         const std::string& format, DateTimeKind dateTimeKind);

    // "1d1h": days always, then at most maxPartToShow parts in all, zero parts only when
    // showZeros.
    static std::string GetShortTimeInHoursAndMin(const Time& time, int timeInSeconds,
                                                 bool showZeros, int maxPartToShow);
};

}  // namespace vornhald::utils
