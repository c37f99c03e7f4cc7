/*
 * Starts one load for every index that has both an address and an image, each through a layer of
 * its own, because a layer holds a single key and a single image.
 */
#include "content/cache/CachingImageExtension.h"

#include <algorithm>

#include "content/cache/FileCacheLayer.h"
#include "content/cache/Jpg.h"

namespace kestrune::caching {

void CachingImageExtension::LoadThroughFile() {
    const std::size_t count = std::min(_avatarUrls.size(), _images.size());
    for (std::size_t i = 0; i < count; ++i) {
        FileCacheLayer::Create(CacheContainer::Player)
            ->Fetch(_avatarUrls[i])
            .ApplyTo(_images[i])
            .LoadAs<Jpg>(engine::TextureWrapMode::Clamp);
    }
}

}  // namespace kestrune::caching
