#pragma once

#include "platform/engine/core/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"

#include <memory>
#include <string>

namespace engine {

class Texture2D;

// A rectangle of a texture with a pivot and nine-slice borders. The rect is in texture pixels
// from the lower left corner; its width and height may be negative for a mirrored sprite.
class Sprite : public Object {
public:
    // `pivot` is a fraction of the rect (0,0 the lower left corner); `border` is left, bottom,
    // right, top in pixels. Throws std::invalid_argument for a null texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot, float pixelsPerUnit = 100.0f,
                                          Vector4 border = {});
    // A declared stand-in for art that is not there yet: a texture of `size` pixels filled with
    // `color`, the sprite covering it with a centred pivot.
    static std::shared_ptr<Sprite> CreatePlaceholder(std::string name, Vector2 size, Color color);

    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
           Vector4 border);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    // In pixels from the rect's lower left corner.
    Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    // As a fraction of the rect.
    Vector2 normalizedPivot() const { return pivot_; }
    const Vector4& border() const { return border_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // True for a declared placeholder.
    bool isPlaceholder() const { return placeholder_; }

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_;
    bool placeholder_ = false;
};

}  // namespace engine
