/*
 * Compares a file's age with the allowed duration.
 */
#include "content/cache/LastWritePolicy.h"

#include "content/cache/FileTimes.h"
#include "platform/engine/core/SystemClock.h"

namespace kestrune::caching {

bool LastWritePolicy::IsExpired(const std::string& filePath, std::optional<Duration> expiration) {
    if (!expiration) return false;
    const auto time = FileTimes::LastWriteTime(filePath);
    if (!time) return false;
    // The comparison is strict: a file exactly as old as the expiration is still kept.
    return engine::SystemClock::UtcNow() - *time > *expiration;
}

}  // namespace kestrune::caching
