#pragma once

#include "server/core/logger/RequestLogger.h"

namespace vornhald::server::logger {

// The logger of development builds.
class DebugRequestLogger : public RequestLogger {
public:
    DebugRequestLogger() = default;
};

}  // namespace vornhald::server::logger
