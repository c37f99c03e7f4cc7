/*
 * Turns Unix stamps into dates and back, and writes dates and durations as text. The present
 * always comes from UtcNow, which reads the engine clock. Stamps are computed on raw tick values
 * relative to Epoch, so the kind of a DateTime never shifts a result; local time enters only where
 * ToLocalTime is called. Date texts are built from calendar fields, either in the fixed form of
 * DateText or through the small composite formatter FillComposite.
 */
#include "core/utils/TimeUtil.h"

#include "platform/engine/core/SystemClock.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace vornhald::utils {
namespace {

using namespace std::chrono;

// A function rather than the static UNIX_EPOCH, so the helpers here do not depend on that object
// being initialised before them.
DateTime Epoch() { return DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc); }

DateTime::Ticks SinceEpoch(const DateTime& dateTime) { return dateTime.Value() - Epoch().Value(); }

// The stamp added to 1970-01-01 as it is, without any zone conversion.
DateTime FromStamp(std::int64_t stamp, bool milliseconds, DateTimeKind kind) {
    // The unit decides the result: 86400 is 1970-01-02 in seconds, but 00:01:26.4 on 1970-01-01 in
    // milliseconds.
    const DateTime::Ticks offset =
        milliseconds ? duration_cast<DateTime::Ticks>(std::chrono::milliseconds{stamp})
                     : duration_cast<DateTime::Ticks>(std::chrono::seconds{stamp});
    return {Epoch().Value() + offset, kind};
}

// "00": at least two digits, the sign in front (-5 gives -05).
std::string TwoDigits(std::int64_t value) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

bool SameDate(const DateTime& a, const DateTime& b) {
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

[[noreturn]] void BadFormat() {
    throw std::invalid_argument("Input string was not in a correct format.");
}

// Composite formatting of already formatted values: "{index[,alignment][:format]}" with "{{"
// and "}}" for braces. The values are texts, so a format part changes nothing.
std::string FillComposite(const std::string& format, const std::array<std::string, 6>& values) {
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // The closing brace of a placeholder never arrives here, because i is moved onto it once
        // the item is done. A brace seen here is therefore either doubled or an error.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                text += '}';
                ++i;
                continue;
            }
            BadFormat();
        }
        if (c != '{') {
            text += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            text += '{';
            ++i;
            continue;
        }
        // For "{1,4:D2}" the item is "1,4:D2", the head "1,4" and the index "1". Without a colon
        // or comma, substr takes npos as "up to the end", so the short form "{1}" needs no case of
        // its own.
        const size_t close = format.find('}', i);
        if (close == std::string::npos) BadFormat();
        const std::string item = format.substr(i + 1, close - i - 1);
        const size_t colon = item.find(':');
        const std::string head = item.substr(0, colon);
        const size_t comma = head.find(',');
        const std::string index = head.substr(0, comma);
        // Checked before std::stoi, which would accept "1x" as 1.
        if (index.empty() || index.find_first_not_of("0123456789 ") != std::string::npos) {
            BadFormat();
        }
        const int slot = std::stoi(index);
        if (slot < 0 || slot >= static_cast<int>(values.size())) BadFormat();
        std::string value = values[static_cast<size_t>(slot)];
        if (comma != std::string::npos) {
            int width = 0;
            try {
                width = std::stoi(head.substr(comma + 1));
            } catch (const std::exception&) {
                BadFormat();
            }
            // A positive width pads on the left and a negative one on the right: "07" becomes "
            // 07" with 4 and "07  " with -4. A longer value is not cut.
            const size_t pad = static_cast<size_t>(std::abs(width));
            if (value.size() < pad) {
                const std::string fill(pad - value.size(), ' ');
                value = width > 0 ? fill + value : value + fill;
            }
        }
        text += value;
        i = close;
    }
    return text;
}

std::string DateTimeText(const DateTime& at, const std::string& format) {
    return FillComposite(format,
                         {std::to_string(at.Year()), TwoDigits(at.Month()), TwoDigits(at.Day()),
                          TwoDigits(at.Hour()), TwoDigits(at.Minute()), TwoDigits(at.Second())});
}

std::string DateText(const DateTime& at) {
    return std::to_string(at.Year()) + "-" + TwoDigits(at.Month()) + "-" + TwoDigits(at.Day());
}

}  // namespace

const DateTime TimeUtil::UNIX_EPOCH = Epoch();

DateTime TimeUtil::UtcNow() {
    return {time_point_cast<DateTime::Ticks>(engine::SystemClock::UtcNow()), DateTimeKind::Utc};
}

std::int32_t TimeUtil::GetTimestamp() { return GetTimestamp(UtcNow()); }

std::int32_t TimeUtil::GetTimestamp(const DateTime& dateTime) {
    return static_cast<std::int32_t>(duration_cast<seconds>(SinceEpoch(dateTime)).count());
}

// Moved to local time first, so the stamp differs from GetTimestamp by the zone's offset: at UTC+2
// it is 7200 higher.
std::int32_t TimeUtil::GetLocalTimestamp() { return GetTimestamp(UtcNow().ToLocalTime()); }

std::int64_t TimeUtil::GetTimestampInMilliseconds() { return GetTimestampInMilliseconds(UtcNow()); }

std::int64_t TimeUtil::GetTimestampInMilliseconds(const DateTime& dateTime) {
    return duration_cast<milliseconds>(SinceEpoch(dateTime)).count();
}

DateTime TimeUtil::GetUtcDateTime(double timestamp) { return Epoch().AddSeconds(timestamp); }

DateTime TimeUtil::TimestampToDateTime(double timestamp) {
    return GetUtcDateTime(timestamp).ToLocalTime();
}

DateTime TimeUtil::FromSecondsTimeStamp(const DateTime& /*time*/, int stamp) {
    return GetUtcDateTime(stamp).ToLocalTime();
}

// Local midnight divides the days: at UTC+2 the stamp 79200, 22:00 UTC, already belongs to the
// next day.
bool TimeUtil::IsSameDay(double seconds1, double seconds2) {
    return SameDate(TimestampToDateTime(seconds1), TimestampToDateTime(seconds2));
}

bool TimeUtil::IsSameDayUtc(double seconds1, double seconds2) {
    return SameDate(GetUtcDateTime(seconds1), GetUtcDateTime(seconds2));
}

// Looks at the local time at which the delay ends, and leaves the delay alone when that lies from
// 11:00 to 21:59.
void TimeUtil::MissNightTime(int& seconds) {
    const DateTime target =
        GetUtcDateTime(static_cast<double>(seconds) + GetTimestamp()).ToLocalTime();
    const int hour = target.Hour();
    if (hour >= 11 && hour <= 21) return;
    // 35 is 11:00 of the following day, 24 + 11. An end at 23:40 moves by 12 hours less 40
    // minutes, one at 03:15 by 8 hours less 15 minutes. The seconds are not taken off, so the new
    // end lies within the minute of 11:00.
    const int shiftHours = hour >= 22 ? 35 - hour : 11 - hour;
    seconds = seconds + shiftHours * SECONDS_PER_HOUR - target.Minute() * SECONDS_PER_MINUTE;
}

std::string TimeUtil::SecondsToTime(int seconds, bool showDays, bool showHours, bool showMinutes,
                                    bool showSeconds) {
    // Components truncate toward zero, so a negative duration has no positive part.
    const std::int64_t total = seconds;
    // Each part below the days is cut to its own range whether or not the larger part is shown:
    // 90000 seconds give 1, 1, 0, 0, which reads "01:00:00" with days hidden.
    const std::int64_t parts[] = {total / SECONDS_PER_DAY, total / SECONDS_PER_HOUR % HOURS_PER_DAY,
                                  total / SECONDS_PER_MINUTE % MINUTES_PER_HOUR,
                                  total % SECONDS_PER_MINUTE};
    const bool shown[] = {showDays, showHours, showMinutes, showSeconds};
    std::string text;
    for (int i = 0; i < 4; ++i) {
        if (!shown[i]) continue;
        text += TwoDigits(parts[i]);
        // When the later parts are hidden a colon is left over, and the loop below strips it:
        // "01:02:" becomes "01:02".
        if (i < 3) text += ':';
    }
    while (!text.empty() && text.back() == ':') text.pop_back();
    return text;
}

std::string TimeUtil::GetDateFormat() { return DateText(UtcNow()); }

std::string TimeUtil::GetDateFormat(std::int64_t stamp, bool milliseconds) {
    // The kind has no effect here, since DateText reads only the calendar fields.
    return DateText(FromStamp(stamp, milliseconds, DateTimeKind::Unspecified));
}

std::string TimeUtil::GetDateTimeFormat(const std::string& format) {
    return DateTimeText(UtcNow(), format);
}

std::string TimeUtil::GetDateTimeFormat(std::int64_t stamp, bool milliseconds,
                                        const std::string& format, DateTimeKind dateTimeKind) {
    return DateTimeText(FromStamp(stamp, milliseconds, dateTimeKind), format);
}

std::string TimeUtil::GetShortTimeInHoursAndMin(const Time& time, int timeInSeconds, bool showZeros,
                                                int maxPartToShow) {
    std::string text;
    int count = 0;
    int rest = timeInSeconds;

    // Days are not checked against maxPartToShow, but they count towards it: 90061 seconds with a
    // limit of 2 give one day and one hour.
    const int days = rest / SECONDS_PER_DAY;
    if (days > 0 || showZeros) {
        text += std::to_string(days) + time.days;
        count = 1;
        rest %= SECONDS_PER_DAY;
    }
    const int hours = rest / SECONDS_PER_HOUR;
    if (hours > 0 || showZeros) {
        // Returning here drops the smaller units without rounding. A hidden zero part does not
        // count, so 86460 seconds with a limit of 2 give one day and one minute.
        if (count >= maxPartToShow) return text;
        text += std::to_string(hours) + time.hours;
        ++count;
        rest %= SECONDS_PER_HOUR;
    }
    const int minutes = rest / SECONDS_PER_MINUTE;
    if (minutes > 0 || showZeros) {
        if (count >= maxPartToShow) return text;
        text += std::to_string(minutes) + time.minutes;
        ++count;
        rest %= SECONDS_PER_MINUTE;
    }
    // With showZeros off, a duration of 0 passes every test unshown and gives an empty text.
    if (count < maxPartToShow && (rest > 0 || showZeros)) {
        text += std::to_string(rest) + time.seconds;
    }
    return text;
}

}  // namespace vornhald::utils
