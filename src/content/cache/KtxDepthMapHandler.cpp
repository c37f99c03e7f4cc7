/*
 * Puts a loaded depth texture on a private copy of the image's material, a step the JPEG depth
 * handler uses as well.
 */
#include "content/cache/KtxDepthMapHandler.h"

#include "content/cache/JpgDepthMapHandler.h"
#include "content/cache/KtxSpriteHandler.h"
#include "platform/engine/assets/KtxLoadOperation.h"
#include "platform/engine/assets/Material.h"
#include "platform/engine/ui/Image.h"

namespace kestrune::caching {

void KtxDepthMapHandler::Handle(const engine::KtxLoadOperation& result, engine::Image& image,
                                engine::TextureWrapMode) {
    ApplyDepthTexture(image, result.texture());
}

std::string KtxDepthMapHandler::ParseKey(const std::string& key) {
    // The extension changes first, then the name: "chars/hero.jpg?v=3" becomes
    // "chars/hero.ktx2?v=3" and then "chars/hero_depth.ktx2?v=3".
    return JpgDepthMapHandler::GetDepthKey(KtxSpriteHandler::ChangeExtension(key));
}

void KtxDepthMapHandler::ApplyDepthTexture(engine::Image& image,
                                           std::shared_ptr<engine::Texture2D> texture) {
    // The image must already have a material, since it is dereferenced to make the copy.
    auto material = engine::Object::Make<engine::Material>(*image.material());
    material->SetTexture(DEPTH_TEX, std::move(texture));
    image.SetMaterial(std::move(material));
}

}  // namespace kestrune::caching
