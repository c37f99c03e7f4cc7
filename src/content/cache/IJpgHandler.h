#pragma once

#include <string>

#include "platform/engine/assets/Texture2D.h"

namespace engine {
class Image;
}

namespace kestrune::caching {

// Applies a JPEG (or PNG) picture to an image.
class IJpgHandler {
public:
    virtual ~IJpgHandler() = default;

    // False, with the image left as it was, when the bytes are no picture the decoder knows.
    virtual bool Handle(const std::string& bytes, engine::Image& image,
                        engine::TextureWrapMode wrapMode) = 0;
};

}  // namespace kestrune::caching
