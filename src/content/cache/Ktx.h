#pragma once

#include "content/cache/IImageLoader.h"

namespace kestrune::caching {

// Loads a KTX2 picture: the bytes go to the engine's KTX loader without a copy, and the
// texture is applied when that load finishes in a later frame.
class Ktx : public IImageLoader {
public:
    // Takes the layer's cache, key, image, wrap mode and actions as they are now. The handler
    // must be a KTX2 handler (std::invalid_argument otherwise).
    void Load(const std::shared_ptr<FileCacheLayer>& layer,
              std::shared_ptr<IContextHandler> contextHandler) override;
};

}  // namespace kestrune::caching
