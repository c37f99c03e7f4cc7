#pragma once

#include "content/cache/IContextFactory.h"

namespace kestrune::caching {

// Handlers that make a picture the depth texture of the image's material: JpgDepthMapHandler for a
// Jpg loader, KtxDepthMapHandler for a Ktx loader, by the loader's exact type.
class DepthMapContextFactory : public IContextFactory {
public:
    // std::logic_error "DepthMapContextFactory unsupported format" for any other loader.
    std::shared_ptr<IContextHandler> Create(const IImageLoader& imageLoader) override;
};

}  // namespace kestrune::caching
