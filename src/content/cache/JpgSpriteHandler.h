#pragma once

#include "content/cache/IContextHandler.h"
#include "content/cache/IJpgHandler.h"

namespace kestrune::caching {

// A JPEG picture as the image's sprite, shown with its aspect kept.
class JpgSpriteHandler : public IContextHandler, public IJpgHandler {
public:
    bool Handle(const std::string& bytes, engine::Image& image,
                engine::TextureWrapMode wrapMode) override;
    // The key unchanged.
    std::string ParseKey(const std::string& key) override { return key; }
};

}  // namespace kestrune::caching
