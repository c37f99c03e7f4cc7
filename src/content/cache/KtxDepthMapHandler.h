#pragma once

#include <memory>
#include <string>

#include "content/cache/IContextHandler.h"
#include "content/cache/IKtxHandler.h"

namespace kestrune::caching {

// A KTX2 depth map as the depth texture of a copy of the image's material.
class KtxDepthMapHandler : public IContextHandler, public IKtxHandler {
public:
    // The material property that parallax shaders read the depth map from.
    static constexpr const char* DEPTH_TEX = "_DepthTex";

    void Handle(const engine::KtxLoadOperation& result, engine::Image& image,
                engine::TextureWrapMode wrapMode) override;
    // The depth key (JpgDepthMapHandler::GetDepthKey) of the KTX2 key.
    std::string ParseKey(const std::string& key) override;

    // Gives the image a new copy of its material with `texture` as DEPTH_TEX; the material it
    // had, which other views may share, stays as it was.
    static void ApplyDepthTexture(engine::Image& image, std::shared_ptr<engine::Texture2D> texture);
};

}  // namespace kestrune::caching
