#pragma once

#include <memory>
#include <string>

#include "content/cache/IDownloadHandler.h"

namespace kestrune::caching {

// A byte cache keyed by remote path, filled through its download handler on a miss.
class ICacheable {
public:
    virtual ~ICacheable() = default;

    virtual const std::shared_ptr<IDownloadHandler>& DownloadHandler() const = 0;
    virtual void SetDownloadHandler(std::shared_ptr<IDownloadHandler> downloadHandler) = 0;
    // Delivers the key's bytes to `onDone`, from the cache inside this call or downloaded
    // later; `onError` runs when the download fails. Either action may be empty.
    virtual void Get(const std::string& key, BytesAction onDone, ErrorAction onError) = 0;
    virtual void Clear(const std::string& key) = 0;
    virtual void Clear() = 0;
};

}  // namespace kestrune::caching
