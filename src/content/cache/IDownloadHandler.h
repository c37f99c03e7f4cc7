#pragma once

#include <functional>
#include <string>

namespace kestrune::caching {

// Content as received, byte for byte. A std::string, as the engine's web requests and KTX
// loader take it, so that bytes move from the cache to a decoder without a copy.
using BytesAction = std::function<void(std::string bytes)>;
using ErrorAction = std::function<void()>;

// Fetches the content of a cache key when the cache misses.
class IDownloadHandler {
public:
    virtual ~IDownloadHandler() = default;

    // The base that keys are fetched under.
    virtual void SetRemotePath(std::string remotePath) = 0;
    // `onDone` gets the bytes in a later frame; `onError` (may be empty) runs instead when
    // there are none to be had.
    virtual void Download(const std::string& url, BytesAction onDone, ErrorAction onError) = 0;
};

}  // namespace kestrune::caching
