#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/utils/TimeUtil.h"

namespace kestrune {

// The game's clock: the device's UTC time moved by the difference to the server's clock, which
// every answer's system block renews. All game timers (energy, cards, offers, quests, events)
// run on it, in whole seconds.
class TimeUtil : public vornhald::utils::TimeUtil {
public:
    // Where the administrator's time shift comes from: the player controller of the game's
    // server client installs it; without it the shift is 0.
    using TimeHackSource = std::function<std::int32_t()>;

    static void SetTimeHackSource(TimeHackSource source);

    // Device UTC seconds + the server difference, the time shift included.
    static std::int32_t GetCachedServerTime();
    // Device UTC seconds + the server difference alone.
    static std::int32_t GetCachedServerTimeWithoutHackTime();
    // `serverTime`: the server clock in milliseconds, from an answer's system block.
    static void SetServerTimeDifference(std::uint64_t serverTime);

    // The short duration text with the current language's unit words.
    static std::string GetShortTimeInHoursAndMin(int timeInSeconds, bool showZeros,
                                                 int maxPartToShow);

    // Forgets the differences and the time-shift source, as at the start of a run.
    static void Reset();

private:
    static inline std::int32_t _serverTimeDifference = 0;
    static inline std::int32_t _serverTimeDifferenceWithoutHackTime = 0;
};

}  // namespace kestrune
