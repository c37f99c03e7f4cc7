/*
 * Checks that the player's registration stamp lies between two dates given as text, both ends
 * included. Handle turns each bound into Unix milliseconds with ParseMilliseconds, which walks the
 * text once, ReadNumber and Expect moving a shared position forward. An empty bound means the
 * criterion does not apply, while one that cannot be parsed makes it apply and fail.
 */
#include "player/targeting/RegisterDateIntervalTargetingHandler.h"

#include <cctype>
#include <chrono>

#include "player/LocalData.h"
#include "player/PlayerController.h"

namespace kestrune {

namespace {

// Reads up to `maxDigits` (at least one) digits at `pos`.
bool ReadNumber(const std::string& text, std::size_t& pos, std::size_t maxDigits, int& value) {
    const std::size_t start = pos;
    value = 0;
    // The digit cap, at most 4 in the calls here, keeps `value` from overflowing. The cast is
    // needed because isdigit is undefined for negative char values.
    while (pos < text.size() && pos - start < maxDigits &&
           std::isdigit(static_cast<unsigned char>(text[pos]))) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    return pos > start;
}

// Moves `pos` on a match and leaves it otherwise, so callers can also use it to try an optional
// character.
bool Expect(const std::string& text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

RegisterDateIntervalTargetingHandler::RegisterDateIntervalTargetingHandler(
    const PlayerController& playerController)
    : _playerController(playerController) {}

std::pair<bool, bool> RegisterDateIntervalTargetingHandler::Handle(
    const ResponseTargeting& targeting) {
    const auto& interval = targeting.data.registerDateInterval;
    if (interval.min.empty() || interval.max.empty()) return {false, false};
    const auto start = ParseMilliseconds(interval.min);
    const auto end = ParseMilliseconds(interval.max);
    if (!start || !end) return {true, false};
    const std::int64_t registered = _playerController.LocalData().RegisterStamp;
    return {true, *start <= registered && registered <= *end};
}

// Takes a date, then an optional time and an optional zone; without a zone the text is read as
// UTC. "2024-03-01 02:00+02:00" is midnight UTC and gives 1709251200000.
std::optional<std::int64_t> RegisterDateIntervalTargetingHandler::ParseMilliseconds(
    const std::string& text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int first = 0;
    const std::size_t firstStart = pos;
    if (!ReadNumber(text, pos, 4, first)) return std::nullopt;
    // Four leading digits mean year-month-day with dashes; fewer mean month/day/year with slashes.
    if (pos - firstStart == 4) {
        year = first;
        if (!Expect(text, pos, '-') || !ReadNumber(text, pos, 2, month) ||
            !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, day))
            return std::nullopt;
    } else {
        month = first;
        if (!Expect(text, pos, '/') || !ReadNumber(text, pos, 2, day) || !Expect(text, pos, '/') ||
            !ReadNumber(text, pos, 4, year))
            return std::nullopt;
    }
    if (pos < text.size() && (text[pos] == ' ' || text[pos] == 'T')) {
        ++pos;
        if (!ReadNumber(text, pos, 2, hour) || !Expect(text, pos, ':') ||
            !ReadNumber(text, pos, 2, minute))
            return std::nullopt;
        // Seconds may be left out, but a colon after the minutes must be followed by a digit.
        if (Expect(text, pos, ':') && !ReadNumber(text, pos, 2, second)) return std::nullopt;
    }
    std::int64_t offsetSeconds = 0;
    // The empty branch is deliberate control flow: a Z is consumed and the offset stays 0.
    if (Expect(text, pos, 'Z')) {
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const int sign = text[pos] == '-' ? -1 : 1;
        ++pos;
        int offsetHours = 0, offsetMinutes = 0;
        if (!ReadNumber(text, pos, 2, offsetHours)) return std::nullopt;
        // Both results are ignored because the colon and the minutes are optional: "+05:30" and
        // "+0530" give 19800 seconds, "+05" gives 18000.
        Expect(text, pos, ':');
        ReadNumber(text, pos, 2, offsetMinutes);
        if (offsetHours > 14 || offsetMinutes > 59) return std::nullopt;
        offsetSeconds = sign * (offsetHours * 3600 + offsetMinutes * 60);
    }
    while (pos < text.size() && text[pos] == ' ') ++pos;
    // Leftover text rejects the whole value instead of being dropped.
    if (pos != text.size()) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;

    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year},
                              std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // Catches what the digit counts let through, such as month 13 or 30 February, before the
    // conversion to days.
    if (!date.ok()) return std::nullopt;
    // The offset is subtracted because a zone ahead of UTC reaches the same clock time earlier.
    const std::int64_t seconds =
        duration_cast<std::chrono::seconds>(sys_days{date}.time_since_epoch()).count() +
        hour * 3600 + minute * 60 + second - offsetSeconds;
    return seconds * 1000;
}

}  // namespace kestrune
