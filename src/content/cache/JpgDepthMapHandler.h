#pragma once

#include <string>
#include <string_view>

#include "content/cache/IContextHandler.h"
#include "content/cache/IJpgHandler.h"

namespace kestrune::caching {

// A JPEG depth map as the depth texture of a copy of the image's material.
class JpgDepthMapHandler : public IContextHandler, public IJpgHandler {
public:
    bool Handle(const std::string& bytes, engine::Image& image,
                engine::TextureWrapMode wrapMode) override;
    // GetDepthKey(key).
    std::string ParseKey(const std::string& key) override;

    // Every occurrence of the key's bare file name (no folder, no extension) followed by
    // "_depth": "chars/hero.jpg" gives "chars/hero_depth.jpg". Raises std::invalid_argument
    // when the bare name is empty.
    static std::string GetDepthKey(std::string_view key);
};

}  // namespace kestrune::caching
