#pragma once

#include "content/cache/IContextFactory.h"

namespace kestrune::caching {

// Handlers that make a picture the image's sprite: JpgSpriteHandler for a Jpg loader,
// KtxSpriteHandler for a Ktx loader, by the loader's exact type.
class SpriteContextFactory : public IContextFactory {
public:
    // std::logic_error "SpriteContextFactory unsupported format" for any other loader.
    std::shared_ptr<IContextHandler> Create(const IImageLoader& imageLoader) override;
};

}  // namespace kestrune::caching
