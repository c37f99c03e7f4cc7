/*
 * Builds the key of a picture's depth map and, once its bytes are decoded, hands the texture to
 * the material code shared with the KTX2 handler.
 */
#include "content/cache/JpgDepthMapHandler.h"

#include <stdexcept>

#include "content/cache/BytesExtensions.h"
#include "content/cache/KeyPath.h"
#include "content/cache/KtxDepthMapHandler.h"

namespace kestrune::caching {

bool JpgDepthMapHandler::Handle(const std::string& bytes, engine::Image& image,
                                engine::TextureWrapMode wrapMode) {
    auto texture = BytesExtensions::ToTexture(bytes, wrapMode);
    if (!texture) return false;
    KtxDepthMapHandler::ApplyDepthTexture(image, std::move(texture));
    return true;
}

std::string JpgDepthMapHandler::ParseKey(const std::string& key) { return GetDepthKey(key); }

std::string JpgDepthMapHandler::GetDepthKey(std::string_view key) {
    const std::string_view bareName = KeyPath::GetFileNameWithoutExtension(key);
    // An empty name, as in "chars/.jpg", would be found at every position without moving `from`
    // forward, so the loop below would never end.
    if (bareName.empty())
        throw std::invalid_argument("The depth map of '" + std::string(key) +
                                    "' needs a file name");
    std::string depthKey;
    std::size_t from = 0;
    // Folders that contain the name change too: "hero/hero.jpg" becomes
    // "hero_depth/hero_depth.jpg". The search goes on behind each match in the original key, so
    // added text is never searched.
    for (std::size_t at = key.find(bareName); at != std::string_view::npos;
         at = key.find(bareName, from)) {
        depthKey.append(key.substr(from, at - from));
        depthKey.append(bareName);
        depthKey.append("_depth");
        from = at + bareName.size();
    }
    depthKey.append(key.substr(from));
    return depthKey;
}

}  // namespace kestrune::caching
