#include "app/CachedServerTimeSource.h"

#include "app/TimeUtil.h"

namespace kestrune {

std::int32_t CachedServerTimeSource::GetCachedServerTime() const {
    return TimeUtil::GetCachedServerTime();
}

}  // namespace kestrune
