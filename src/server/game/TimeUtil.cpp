/*
 * Turns device time into server time by adding a stored difference, kept in two versions: with and
 * without the time shift. SetServerTimeDifference renews both together, and the getters only add.
 */
#include "server/game/TimeUtil.h"

#include <utility>

#include "content/library/LocaleLibrary.h"

namespace kestrune {

namespace {

// A function-local static is built on first use, so callers during static initialisation find it
// ready.
TimeUtil::TimeHackSource& timeHackSource() {
    static TimeUtil::TimeHackSource source;
    return source;
}

}  // namespace

void TimeUtil::SetTimeHackSource(TimeHackSource source) { timeHackSource() = std::move(source); }

std::int32_t TimeUtil::GetCachedServerTime() { return GetTimestamp() + _serverTimeDifference; }

std::int32_t TimeUtil::GetCachedServerTimeWithoutHackTime() {
    return GetTimestamp() + _serverTimeDifferenceWithoutHackTime;
}

// Milliseconds are cut to whole seconds. With serverTime 1000900, device time 990 and a shift of
// 60, the differences become 70 and 10. A new shift takes effect at the next call.
void TimeUtil::SetServerTimeDifference(std::uint64_t serverTime) {
    const std::int32_t hack = timeHackSource() ? timeHackSource()() : 0;
    const auto seconds = static_cast<std::int32_t>(serverTime / 1000);
    _serverTimeDifference = hack + seconds - GetTimestamp();
    _serverTimeDifferenceWithoutHackTime = seconds - GetTimestamp();
}

std::string TimeUtil::GetShortTimeInHoursAndMin(int timeInSeconds, bool showZeros,
                                                int maxPartToShow) {
    // Keeps its default words when no locale is loaded.
    Time units;
    const LocaleLibrary* library = LocaleLibrary::Instance();
    if (library != nullptr && library->Locale() != nullptr) {
        const auto& time = library->Locale()->shared.time;
        units = {time.seconds, time.minutes, time.hours, time.days};
    }
    return vornhald::utils::TimeUtil::GetShortTimeInHoursAndMin(units, timeInSeconds, showZeros,
                                                                maxPartToShow);
}

void TimeUtil::Reset() {
    _serverTimeDifference = 0;
    _serverTimeDifferenceWithoutHackTime = 0;
    timeHackSource() = nullptr;
}

}  // namespace kestrune
