#pragma once

#include "server/core/logger/RequestLogger.h"

namespace vornhald::server::logger {

// The logger of release builds: the steps that the base would hear are dropped here already,
// so both loggers write the same lines.
class ReleaseRequestLogger : public RequestLogger {
public:
    ReleaseRequestLogger() = default;

    void LogRequestAdded(IRequestProcess&) override {}
    void LogRequestQueued(IRequestProcess&) override {}
    void LogRequestUnqueued(IRequestProcess&) override {}
    void LogRequestSended(IRequestProcess&) override {}
};

}  // namespace vornhald::server::logger
