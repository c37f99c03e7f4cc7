/*
 * Draws a sprite at its transform through a camera and keeps the list of live sprite renderers.
 * OnEnable and OnDisable maintain that list, which allRenderers hands to whoever walks the scene.
 * Draw works in the sprite's local space around the pivot, builds an affine map from there to
 * target pixels, cuts the sprite into quads by draw mode and sends each one to the rasteriser.
 */
#include "platform/engine/render/SpriteRenderer.h"

#include "platform/engine/assets/Material.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Rasterizer.h"
#include "platform/engine/render/SpriteQuads.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The list doesn't own its entries, so a renderer has to leave it through OnDisable before it is
// destroyed.
std::vector<SpriteRenderer*>& LiveRenderers() {
    static std::vector<SpriteRenderer*> renderers;
    return renderers;
}

}  // namespace

const std::vector<SpriteRenderer*>& SpriteRenderer::allRenderers() { return LiveRenderers(); }

void SpriteRenderer::OnEnable() {
    auto& renderers = LiveRenderers();
    // A repeated enable keeps the one entry and its place in the order.
    if (std::find(renderers.begin(), renderers.end(), this) == renderers.end())
        renderers.push_back(this);
}

void SpriteRenderer::OnDisable() { std::erase(LiveRenderers(), this); }

void SpriteRenderer::Draw(const Camera& camera, Rasterizer& target, const PixelBox& clip) const {
    if (!sprite_ || !sprite_->texture()) return;
    const Vector2 drawn = size();
    // size() uses the same fallback of 100. The two must agree, or borders and tiles would be
    // scaled differently from the area they fill.
    const float perUnit = sprite_->pixelsPerUnit() > 0.0f ? sprite_->pixelsPerUnit() : 100.0f;
    // The sprite's local space: world units around the pivot; a flip mirrors it there.
    const Vector2 pivot = sprite_->normalizedPivot();
    // The pivot lies at local (0, 0). A size of 2 x 1 with pivot (0.5, 0) covers x from -1 to 1
    // and y from 0 to 1.
    const Rect area(-pivot.x * drawn.x, -pivot.y * drawn.y, drawn.x, drawn.y);
    const Transform* self = transform();
    // Viewport coordinates are fractions of the picture, so they are multiplied by the target's
    // size to give pixels.
    auto toTarget = [&](float x, float y) {
        const Vector3 viewport = camera.WorldToViewportPoint(self->TransformPoint({x, y, 0.0f}));
        return Vector2(viewport.x * static_cast<float>(target.width()),
                       viewport.y * static_cast<float>(target.height()));
    };
    LocalToTarget map = LocalToTarget::Through(toTarget(0.0f, 0.0f), toTarget(1.0f, 0.0f),
                                               toTarget(0.0f, 1.0f));
    // Negating an axis while the origin stays put mirrors the sprite about its pivot, not about
    // its middle.
    if (flipX_) map.perX = map.perX * -1.0f;
    if (flipY_) map.perY = map.perY * -1.0f;

    std::vector<SpriteQuad> quads;
    if (drawMode_ == DrawMode::Sliced) {
        SpriteQuads::Sliced(*sprite_, area, perUnit, true, quads);
    } else if (drawMode_ == DrawMode::Tiled) {
        SpriteQuads::Tiled(*sprite_, area, perUnit, true, quads);
    } else {
        quads.push_back({area, SpriteQuads::UvOf(*sprite_)});
    }
    Color tint = color_;
    // A material without this property leaves the renderer's own colour as the tint.
    if (material_ && material_->HasProperty("_Color")) tint = tint * material_->color();
    const PixelView texture = PixelView::Of(*sprite_->texture());
    for (const SpriteQuad& quad : quads) {
        target.DrawQuad(map.Corners(quad.area), quad.uv, texture, tint, clip);
    }
}

Vector2 SpriteRenderer::size() const {
    // Without a sprite, Simple mode too falls back to the stored size. Otherwise 200 sprite pixels
    // at 100 per unit make 2 world units, and a mirrored rect still gives a positive size.
    if (drawMode_ != DrawMode::Simple || !sprite_) return size_;
    const float perUnit = sprite_->pixelsPerUnit() > 0.0f ? sprite_->pixelsPerUnit() : 100.0f;
    return {std::fabs(sprite_->rect().width) / perUnit,
            std::fabs(sprite_->rect().height) / perUnit};
}

void SpriteRenderer::RegisterComponent() {
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer", [](SpriteRenderer& r, Binder& b) {
        b.Asset("sprite", r.sprite_);
        b.Field("color", r.color_);
        b.Field("sortingOrder", r.sortingOrder_);
        b.Field("sortingLayerName", r.sortingLayerName_);
        BindFields::EnumField(b, "drawMode", r.drawMode_, {"Simple", "Sliced", "Tiled"});
        b.Field("size", r.size_);
        b.Field("flipX", r.flipX_);
        b.Field("flipY", r.flipY_);
        b.Asset("material", r.material_);
    });
}

}  // namespace engine
