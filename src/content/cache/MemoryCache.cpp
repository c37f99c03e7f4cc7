/*
 * Answers a hit inside Get and sends a miss to the download handler, whose result is stored before
 * it is passed on.
 */
#include "content/cache/MemoryCache.h"

#include <stdexcept>
#include <utility>

namespace kestrune::caching {

MemoryCache::MemoryCache(std::shared_ptr<IDownloadHandler> downloadHandler)
    : _cache(std::make_shared<std::map<std::string, std::string>>()),
      _downloadHandler(std::move(downloadHandler)) {}

void MemoryCache::Get(const std::string& key, BytesAction onDone, ErrorAction onError) {
    const auto found = _cache->find(key);
    if (found != _cache->end()) {
        // The action receives its own copy of the bytes, so it may clear the cache while it runs.
        if (onDone) onDone(found->second);
        return;
    }
    if (!_downloadHandler) throw std::logic_error("MemoryCache has no download handler for " + key);
    // The closure holds the map, not this object. Clearing does not cancel it: a download that
    // finishes after a Clear stores its bytes again.
    auto stored = [cache = _cache, key, onDone = std::move(onDone)](std::string bytes) {
        (*cache)[key] = bytes;
        if (onDone) onDone(std::move(bytes));
    };
    _downloadHandler->Download(key, std::move(stored), std::move(onError));
}

void MemoryCache::Clear(const std::string& key) { _cache->erase(key); }

void MemoryCache::Clear() { _cache->clear(); }

}  // namespace kestrune::caching
