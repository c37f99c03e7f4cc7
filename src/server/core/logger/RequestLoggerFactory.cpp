/*
 * Chooses the request logger by build kind; each call makes a new object, yet all of them continue
 * the same static count.
 */
#include "server/core/logger/RequestLoggerFactory.h"

#include "core/logging/Debug.h"
#include "server/core/logger/DebugRequestLogger.h"
#include "server/core/logger/ReleaseRequestLogger.h"

namespace vornhald::server::logger {

std::shared_ptr<IRequestLogger> RequestLoggerFactory::Create() {
    if (debugging::Debug::isDebugBuild()) return std::make_shared<DebugRequestLogger>();
    return std::make_shared<ReleaseRequestLogger>();
}

}  // namespace vornhald::server::logger
