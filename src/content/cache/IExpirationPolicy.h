#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace kestrune::caching {

// Decides whether a cached file is older than allowed.
class IExpirationPolicy {
public:
    using Duration = std::chrono::system_clock::duration;

    virtual ~IExpirationPolicy() = default;

    // Without an expiration nothing expires.
    virtual bool IsExpired(const std::string& filePath, std::optional<Duration> expiration) = 0;
};

}  // namespace kestrune::caching
