/*
 * Both operations ignore their arguments and return a value-initialised stamp, so no clock is read
 * and nothing is kept from one call to the next.
 */
#include "core/utils/PerfDebugUtil.h"

namespace vornhald::utils {

PerfStamp PerfDebugUtil::LogStamp(const std::string& /*tag*/, const std::string& /*color*/,
                                  const std::optional<PerfStamp>& /*sinceStamp*/) {
    return {};
}

PerfStamp PerfDebugUtil::LogStampSinceLast(const std::string& /*tag*/,
                                           const std::string& /*color*/) {
    return {};
}

}  // namespace vornhald::utils
