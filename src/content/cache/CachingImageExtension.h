#pragma once

#include "content/cache/CachingMultipleRequests.h"

namespace kestrune::caching {

// Cache test: as CachingMultipleRequests, but its file button loads through FileCacheLayer
// (the Player container, JPEG, clamped).
class CachingImageExtension : public CachingMultipleRequests {
protected:
    void LoadThroughFile() override;
};

}  // namespace kestrune::caching
