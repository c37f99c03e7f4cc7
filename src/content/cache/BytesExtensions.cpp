/*
 * Turns encoded picture bytes into a texture, and on request wraps that texture in a sprite.
 * ToSprite builds on ToTexture, and a failed decode passes through both as null.
 */
#include "content/cache/BytesExtensions.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/math/Rect.h"

namespace kestrune::caching {

std::shared_ptr<engine::Texture2D> BytesExtensions::ToTexture(const std::string& bytes,
                                                              engine::TextureWrapMode wrapMode) {
    auto texture = engine::Object::Make<engine::Texture2D>(0, 0);
    texture->SetWrapMode(wrapMode);
    // A picture that does not decode would leave an empty texture to show in its place.
    if (!texture->LoadImage(bytes)) return nullptr;
    return texture;
}

std::shared_ptr<engine::Sprite> BytesExtensions::ToSprite(const std::string& bytes,
                                                          engine::TextureWrapMode wrapMode) {
    auto texture = ToTexture(bytes, wrapMode);
    if (!texture) return nullptr;
    // The size is read after decoding, so a 512 by 256 picture gives a rectangle of 512 by 256
    // from the origin.
    const engine::Rect rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                            static_cast<float>(texture->height()));
    return engine::Sprite::Create(texture, rect, engine::Vector2(0.0f, 0.0f));
}

}  // namespace kestrune::caching
