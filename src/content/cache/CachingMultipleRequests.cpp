/*
 * Sends a list of addresses through whichever cache the pressed button stands for; both load
 * methods share LoadAll, which differs only in the cache it is given.
 */
#include "content/cache/CachingMultipleRequests.h"

#include <algorithm>

#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/Image.h"

namespace kestrune::caching {

void CachingMultipleRequests::Bind(engine::Binder& b) {
    CachingTestComponent::Bind(b);
    b.Field("_avatarUrls", _avatarUrls);
    b.References("_images", _images);
}

void CachingMultipleRequests::LoadThroughMemory() { LoadAll(*_memoryCache); }

void CachingMultipleRequests::LoadThroughFile() { LoadAll(*_fileCache); }

void CachingMultipleRequests::LoadAll(ICacheable& cache) {
    // With three addresses and two images the count is 2, so the third address is not requested.
    const std::size_t count = std::min(_avatarUrls.size(), _images.size());
    for (std::size_t i = 0; i < count; ++i) LoadInto(cache, _avatarUrls[i], _images[i]);
}

}  // namespace kestrune::caching
