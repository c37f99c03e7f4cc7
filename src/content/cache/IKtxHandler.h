#pragma once

#include "platform/engine/assets/Texture2D.h"

namespace engine {
class Image;
class KtxLoadOperation;
}  // namespace engine

namespace kestrune::caching {

// Applies a loaded KTX2 texture, with its orientation flags, to an image.
class IKtxHandler {
public:
    virtual ~IKtxHandler() = default;

    // `result` holds a texture.
    virtual void Handle(const engine::KtxLoadOperation& result, engine::Image& image,
                        engine::TextureWrapMode wrapMode) = 0;
};

}  // namespace kestrune::caching
