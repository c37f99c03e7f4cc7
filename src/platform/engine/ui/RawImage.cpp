/*
 * Holds a texture of either supported kind behind a common Object pointer and finds the concrete
 * type by cast when a size is needed. Setters that change the picture mark the vertices dirty,
 * while loading writes the members directly.
 */
#include "platform/engine/ui/RawImage.h"

#include "platform/engine/assets/RenderTexture.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Object> texture) {
    // Null passes this check and clears the texture; a refused object leaves the present one in
    // place.
    if (texture && !std::dynamic_pointer_cast<Texture2D>(texture) &&
        !std::dynamic_pointer_cast<RenderTexture>(texture)) {
        Log::Error("RawImage '" + name() + "': '" + texture->name() + "' is not a texture");
        return;
    }
    if (texture == texture_) return;
    texture_ = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUvRect(Rect rect) {
    uvRect_ = rect;
    SetVerticesDirty();
}

int RawImage::textureWidth() const {
    if (const auto texture = std::dynamic_pointer_cast<Texture2D>(texture_))
        return texture->width();
    if (const auto target = std::dynamic_pointer_cast<RenderTexture>(texture_))
        return target->width();
    return 0;
}

int RawImage::textureHeight() const {
    if (const auto texture = std::dynamic_pointer_cast<Texture2D>(texture_)) {
        return texture->height();
    }
    if (const auto target = std::dynamic_pointer_cast<RenderTexture>(texture_)) {
        return target->height();
    }
    return 0;
}

void RawImage::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!texture_ || rect == nullptr) return;
    // With both anchors at one point the size delta is the rect's full size, no longer an offset
    // from the anchors' span. A 256 by 128 texture with a uvRect 0.5 wide and 1 high gives 128 by
    // 128.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta({std::round(static_cast<float>(textureWidth()) * uvRect_.width),
                        std::round(static_cast<float>(textureHeight()) * uvRect_.height)});
}

void RawImage::RegisterComponent() {
    ComponentRegistry::Register<RawImage>("RawImage", [](RawImage& image, Binder& b) {
        BindGraphic(image, b);
        std::shared_ptr<Texture2D> texture = std::dynamic_pointer_cast<Texture2D>(image.texture_);
        // When reading data without a texture key, the present texture is kept; otherwise the null
        // from a failed cast, as for a RenderTexture, would replace it.
        if (!b.reading() || b.Find("texture") != nullptr) {
            b.Asset("texture", texture);
            if (b.reading()) image.texture_ = texture;
        }
        std::vector<float> uv{image.uvRect_.x, image.uvRect_.y, image.uvRect_.width,
                              image.uvRect_.height};
        b.Field("uvRect", uv);
        // A list that does not hold exactly four numbers leaves the present uvRect unchanged.
        if (uv.size() == 4) image.uvRect_ = {uv[0], uv[1], uv[2], uv[3]};
    });
}

}  // namespace engine
