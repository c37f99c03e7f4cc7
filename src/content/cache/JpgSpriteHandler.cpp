/*
 * Decodes the bytes into a sprite and sets it on the image; when no sprite comes out, it returns
 * false before touching the image's sprite or aspect flag.
 */
#include "content/cache/JpgSpriteHandler.h"

#include "content/cache/BytesExtensions.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/ui/Image.h"

namespace kestrune::caching {

bool JpgSpriteHandler::Handle(const std::string& bytes, engine::Image& image,
                              engine::TextureWrapMode wrapMode) {
    auto sprite = BytesExtensions::ToSprite(bytes, wrapMode);
    if (!sprite) return false;
    image.SetSprite(std::move(sprite));
    image.SetPreserveAspect(true);
    return true;
}

}  // namespace kestrune::caching
