#pragma once

#include <map>
#include <memory>
#include <string>

#include "content/cache/ICacheable.h"

namespace kestrune::caching {

// Bytes kept in memory for as long as the object lives, without bound; for the cache test
// components.
class MemoryCache : public ICacheable {
public:
    explicit MemoryCache(std::shared_ptr<IDownloadHandler> downloadHandler);

    const std::shared_ptr<IDownloadHandler>& DownloadHandler() const override {
        return _downloadHandler;
    }
    void SetDownloadHandler(std::shared_ptr<IDownloadHandler> downloadHandler) override {
        _downloadHandler = std::move(downloadHandler);
    }

    // A download stores its bytes under the key, replacing what another request for the same
    // key stored meanwhile.
    void Get(const std::string& key, BytesAction onDone, ErrorAction onError) override;
    void Clear(const std::string& key) override;
    void Clear() override;

private:
    // Shared with pending downloads, which may finish after this object is gone.
    std::shared_ptr<std::map<std::string, std::string>> _cache;
    std::shared_ptr<IDownloadHandler> _downloadHandler;
};

}  // namespace kestrune::caching
