#include "platform/engine/render/SpriteRenderer.h"

#include "platform/engine/assets/Material.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"

#include <cmath>

namespace engine {

Vector2 SpriteRenderer::size() const {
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
