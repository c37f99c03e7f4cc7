#pragma once

#include <memory>
#include <string>

#include "platform/engine/assets/Texture2D.h"

namespace engine {
class Sprite;
}

namespace kestrune::caching {

// Pictures from downloaded bytes.
class BytesExtensions {
public:
    // A new texture of the decoded JPEG or PNG, with `wrapMode`; null when the bytes are no
    // picture that the decoder knows.
    static std::shared_ptr<engine::Texture2D> ToTexture(const std::string& bytes,
                                                        engine::TextureWrapMode wrapMode);
    // A sprite over the whole of ToTexture's texture, its pivot at the lower left corner;
    // null when ToTexture gives none.
    static std::shared_ptr<engine::Sprite> ToSprite(const std::string& bytes,
                                                    engine::TextureWrapMode wrapMode);
};

}  // namespace kestrune::caching
