#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "content/cache/CacheContainer.h"
#include "content/cache/ExpirationPolicy.h"

namespace kestrune::caching {

// Expiry and removal of the files of a cache container, outside any request.
class CacheManager {
public:
    using Duration = std::chrono::system_clock::duration;

    // Deletes every file directly in the container's folder that `policy` finds older than
    // `expiration`; `None` deletes nothing, nor does a missing folder. A file that cannot be
    // deleted raises std::system_error and leaves the rest unexamined.
    static void Flush(CacheContainer container, ExpirationPolicy policy, Duration expiration);
    // Deletes the cached files of `key` and of its KTX2 key (KtxSpriteHandler::ChangeExtension)
    // when present. Failures raise as for Flush.
    static void ClearByKey(CacheContainer container, const std::string& key);

    static bool IsExpired(const std::string& file, ExpirationPolicy policy,
                          std::optional<Duration> expiration);
};

}  // namespace kestrune::caching
