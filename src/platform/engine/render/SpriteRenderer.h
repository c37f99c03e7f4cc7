#pragma once

#include "platform/engine/core/Renderer.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;
class Material;
class Rasterizer;
class Sprite;
struct PixelBox;

// A sprite drawn in the world at its transform, sorted by sorting layer and order. Sliced and
// tiled draw modes stretch or repeat it over `size` (world units); Simple draws it at its own
// size.
class SpriteRenderer : public Renderer {
public:
    enum class DrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    DrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(DrawMode mode) { drawMode_ = mode; }
    // The drawn size in world units: the sprite's own size in Simple mode.
    Vector2 size() const;
    void SetSize(Vector2 size) { size_ = size; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool value) { flipX_ = value; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool value) { flipY_ = value; }

    // The renderers that are live (enabled and active), in the order they became live.
    static const std::vector<SpriteRenderer*>& allRenderers();
    // Draws the sprite as `camera` sees it into its picture.
    void Draw(const Camera& camera, Rasterizer& target, const PixelBox& clip) const;

    static void RegisterComponent();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    DrawMode drawMode_ = DrawMode::Simple;
    Vector2 size_{1.0f, 1.0f};
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
