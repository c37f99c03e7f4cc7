/*
 * Holds the one request-number event that every logger shares, created on first use.
 */
#include "server/core/logger/IRequestLogger.h"

namespace vornhald::server::logger {

Event<int>& IRequestLogger::RequestNumberChanged() {
    static Event<int> event;
    return event;
}

}  // namespace vornhald::server::logger
