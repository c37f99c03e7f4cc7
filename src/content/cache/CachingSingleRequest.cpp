/*
 * Routes each load button to its own cache with its own address. Both loads write to the same
 * image, so when both are pending the one that finishes last decides the picture.
 */
#include "content/cache/CachingSingleRequest.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/Image.h"

namespace kestrune::caching {

void CachingSingleRequest::Bind(engine::Binder& b) {
    CachingTestComponent::Bind(b);
    b.Reference("_testImage", _testImage);
    b.Field("_avatarUrl1", _avatarUrl1);
    b.Field("_avatarUrl2", _avatarUrl2);
}

void CachingSingleRequest::LoadThroughMemory() { LoadInto(*_memoryCache, _avatarUrl1, _testImage); }

void CachingSingleRequest::LoadThroughFile() { LoadInto(*_fileCache, _avatarUrl2, _testImage); }

}  // namespace kestrune::caching
