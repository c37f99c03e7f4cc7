#pragma once

#include <memory>

namespace vornhald::server::logger {

class IRequestLogger;

class RequestLoggerFactory {
public:
    // A DebugRequestLogger in a development build, else a ReleaseRequestLogger.
    static std::shared_ptr<IRequestLogger> Create();
};

}  // namespace vornhald::server::logger
