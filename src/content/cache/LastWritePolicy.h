#pragma once

#include "content/cache/IExpirationPolicy.h"

namespace kestrune::caching {

// Expired when more than the expiration has passed since the file's last-write time, by the
// engine's system clock. Instants are compared, not local wall-clock readings, so that a
// daylight-saving change never ages a file by an hour. A file that is not there is not expired.
class LastWritePolicy : public IExpirationPolicy {
public:
    bool IsExpired(const std::string& filePath, std::optional<Duration> expiration) override;
};

}  // namespace kestrune::caching
