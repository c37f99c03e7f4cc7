#pragma once

#include "content/cache/IImageLoader.h"

namespace kestrune::caching {

// Loads a JPEG picture: decoded on the main thread when its bytes arrive, so a cached picture
// is applied before the load call returns.
class Jpg : public IImageLoader {
public:
    // Takes the layer's cache, key, image, wrap mode and actions as they are now. The handler
    // must be a JPEG handler (std::invalid_argument otherwise).
    void Load(const std::shared_ptr<FileCacheLayer>& layer,
              std::shared_ptr<IContextHandler> contextHandler) override;
};

}  // namespace kestrune::caching
