/*
 * Answers each query straight from TimeUtil and keeps no state.
 */
#include "app/CachedServerTimeSource.h"

#include "server/game/TimeUtil.h"

namespace kestrune {

std::int32_t CachedServerTimeSource::GetCachedServerTime() const {
    return TimeUtil::GetCachedServerTime();
}

}  // namespace kestrune
