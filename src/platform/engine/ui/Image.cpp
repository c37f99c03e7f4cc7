/*
 * Holds what an image shows and how: the sprite, the way it is laid out, and the fill settings.
 * Setters store a value and mark the graphic dirty, skipping some changes that change nothing.
 * Sizes in sprite pixels are turned into rect units through pixelsPerUnit, which joins the
 * sprite's density with the canvas's.
 */
#include "platform/engine/ui/Image.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

// The override wins while it is set; clearing it brings the ordinary sprite back.
const std::shared_ptr<Sprite>& Image::activeSprite() const {
    return overrideSprite_ ? overrideSprite_ : sprite_;
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetAllDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == overrideSprite_) return;
    overrideSprite_ = std::move(sprite);
    SetAllDirty();
}

void Image::SetType(Type type) {
    if (type == type_) return;
    type_ = type;
    SetAllDirty();
}

void Image::SetPreserveAspect(bool value) {
    preserveAspect_ = value;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
    fillCenter_ = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (method == fillMethod_) return;
    fillMethod_ = method;
    // An origin's meaning depends on the method, so it starts again at 0. Set the method first,
    // then the origin.
    fillOrigin_ = 0;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    fillClockwise_ = value;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    fillOrigin_ = origin;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
    // The lower limit keeps PreferredOnAxis, which divides by this value, away from zero.
    pixelsPerUnitMultiplier_ = std::max(0.01f, value);
    SetAllDirty();
}

// Sprite pixels per rect unit, with 100 standing in for a missing sprite or canvas. A sprite at
// 200 on a canvas at 100 gives 2, so 64 pixels take 32 units.
float Image::pixelsPerUnit() const {
    const std::shared_ptr<Sprite>& shown = activeSprite();
    const float spritePixels = shown ? shown->pixelsPerUnit() : 100.0f;
    const Canvas* owner = canvas();
    const float reference = owner != nullptr ? owner->referencePixelsPerUnit() : 100.0f;
    return spritePixels / reference;
}

float Image::PreferredOnAxis(int axis) const {
    const std::shared_ptr<Sprite>& shown = activeSprite();
    if (!shown) return 0.0f;
    const float perUnit = pixelsPerUnit() * pixelsPerUnitMultiplier_;
    // The middle of these types can shrink to nothing, so the borders alone set the preferred
    // size: 12 and 12 pixels at 2 per unit need 12 units.
    if (type_ == Type::Sliced || type_ == Type::Tiled) {
        const Vector4& border = shown->border();
        return (axis == 0 ? border.x + border.z : border.y + border.w) / perUnit;
    }
    const Rect& r = shown->rect();
    return std::fabs(axis == 0 ? r.width : r.height) / perUnit;
}

float Image::preferredWidth() const { return PreferredOnAxis(0); }
float Image::preferredHeight() const { return PreferredOnAxis(1); }

void Image::SetNativeSize() {
    const std::shared_ptr<Sprite>& shown = activeSprite();
    RectTransform* rect = rectTransform();
    if (!shown || rect == nullptr) return;
    // The multiplier is left out here, unlike in the preferred size.
    const float perUnit = pixelsPerUnit();
    // With both anchors at one point, the size delta is the size itself.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(
        {std::fabs(shown->rect().width) / perUnit, std::fabs(shown->rect().height) / perUnit});
    SetAllDirty();
}

void Image::RegisterComponent() {
    ComponentRegistry::Register<Image>("Image", [](Image& image, Binder& b) {
        BindGraphic(image, b);
        b.Asset("sprite", image.sprite_);
        // "type" names the component in a template, so the image type goes by "imageType".
        BindFields::EnumField(b, "imageType", image.type_, {"Simple", "Sliced", "Tiled", "Filled"});
        b.Field("preserveAspect", image.preserveAspect_);
        b.Field("fillCenter", image.fillCenter_);
        // Bound straight to the field, so the origin is not reset as SetFillMethod would do.
        BindFields::EnumField(b, "fillMethod", image.fillMethod_,
                              {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"});
        b.Field("fillAmount", image.fillAmount_);
        // The binder writes past SetFillAmount, so the range of 0 to 1 is restored here.
        image.fillAmount_ = Mathf::Clamp01(image.fillAmount_);
        b.Field("fillClockwise", image.fillClockwise_);
        b.Field("fillOrigin", image.fillOrigin_);
        b.Field("pixelsPerUnitMultiplier", image.pixelsPerUnitMultiplier_);
    });
}

}  // namespace engine
