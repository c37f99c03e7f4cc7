#pragma once

#include <memory>

namespace kestrune::caching {

class FileCacheLayer;
class IContextHandler;

// Fetches a picture of one format for a layer and hands it to the layer's context handler.
class IImageLoader {
public:
    virtual ~IImageLoader() = default;

    virtual void Load(const std::shared_ptr<FileCacheLayer>& layer,
                      std::shared_ptr<IContextHandler> contextHandler) = 0;
};

}  // namespace kestrune::caching
