/*
 * Builds sprites that share ownership of a texture and describe a part of it without copying
 * pixels. CreatePlaceholder first makes a texture of one colour, then goes through Create as other
 * callers do.
 */
#include "platform/engine/assets/Sprite.h"

#include "platform/engine/assets/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               Vector4 border)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit),
      border_(border) {
    // Checked before the next line reads the texture's name.
    if (!texture_) throw std::invalid_argument("Sprite: the texture is null");
    SetName(texture_->name());
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    return Object::Make<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
}

std::shared_ptr<Sprite> Sprite::CreatePlaceholder(std::string name, Vector2 size, Color color) {
    // Rounded to whole pixels, with negative sizes raised to 0: (10.6, -3) gives an 11 x 0 texture
    // without pixels.
    const int width = std::max(0, static_cast<int>(std::lround(size.x)));
    const int height = std::max(0, static_cast<int>(std::lround(size.y)));
    auto texture = Object::Make<Texture2D>(width, height);
    texture->SetName(name);
    texture->SetPixels(std::vector<Color>(static_cast<std::size_t>(width * height), color));
    texture->Apply();
    auto sprite = Create(std::move(texture),
                         Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)),
                         {0.5f, 0.5f});
    // Replaces the name taken from the texture; moving is fine as this is the last use.
    sprite->SetName(std::move(name));
    sprite->placeholder_ = true;
    return sprite;
}

}  // namespace engine
