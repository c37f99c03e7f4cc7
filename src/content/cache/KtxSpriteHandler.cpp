/*
 * Turns a loaded texture into a sprite whose rectangle undoes the file's orientation, and derives
 * the KTX2 key from a picture's key.
 */
#include "content/cache/KtxSpriteHandler.h"

#include "content/cache/KeyPath.h"
#include "platform/engine/assets/KtxLoadOperation.h"
#include "platform/engine/assets/KtxLoader.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/ui/Image.h"

namespace kestrune::caching {

void KtxSpriteHandler::Handle(const engine::KtxLoadOperation& result, engine::Image& image,
                              engine::TextureWrapMode) {
    const auto& texture = result.texture();
    const auto width = static_cast<float>(texture->width());
    const auto height = static_cast<float>(texture->height());
    const bool flipX = (result.orientation() & engine::KtxLoader::kXLeft) != 0;
    const bool flipY = (result.orientation() & engine::KtxLoader::kYUp) == 0;
    // A mirrored axis starts at the far edge and has a negative size. A 256x128 texture with
    // neither flag set gets x 0, y 128, width 256, height -128; with kXLeft alone it gets x 256
    // and width -256 as well.
    const engine::Rect rect(flipX ? width : 0.0f, flipY ? height : 0.0f, flipX ? -width : width,
                            flipY ? -height : height);
    image.SetSprite(engine::Sprite::Create(texture, rect, engine::Vector2(0.0f, 0.0f)));
}

std::string KtxSpriteHandler::ChangeExtension(std::string_view key) {
    std::string ktxKey = KeyPath::ChangeExtension(key, ".ktx2");
    const std::size_t query = key.rfind('?');
    // The extension runs to the end of the key, so replacing it dropped the query too:
    // "a.jpg?v=12" is only "a.ktx2" until this append.
    if (query != std::string_view::npos) ktxKey.append(key.substr(query));
    return ktxKey;
}

}  // namespace kestrune::caching
