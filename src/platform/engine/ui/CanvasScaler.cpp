/*
 * Turns the scaling settings into one factor and keeps the canvas on the same object up to date
 * with them. The setters here store a value, limited where needed, and then call Apply, which has
 * the canvas refresh its root rect. ComputeScaleFactor changes nothing and depends only on the
 * settings and its arguments, so it can be asked about any size.
 */
#include "platform/engine/ui/CanvasScaler.h"

#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::OnEnable() { Apply(); }

// Puts the factor back to 1, so the canvas does not keep a scaled one while the scaler is off.
void CanvasScaler::OnDisable() {
    if (Canvas* canvas = gameObject()->GetComponent<Canvas>()) canvas->SetScaleFactor(1.0f);
}

void CanvasScaler::Apply() {
    // Without an object there is no canvas to update; a setter called then just stores its value.
    if (!IsAlive() || gameObject() == nullptr) return;
    if (Canvas* canvas = gameObject()->GetComponent<Canvas>()) {
        canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
        canvas->UpdateRootRect();
    }
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    uiScaleMode_ = mode;
    Apply();
}

void CanvasScaler::SetScaleFactor(float factor) {
    // The canvas divides the screen size by its factor, so this one must stay above zero: 0
    // becomes 0.01.
    scaleFactor_ = std::max(0.01f, factor);
    Apply();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // A zero reference would divide by zero; keep it at least a pixel.
    referenceResolution_ = {std::max(1e-5f, resolution.x), std::max(1e-5f, resolution.y)};
    Apply();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    screenMatchMode_ = mode;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    matchWidthOrHeight_ = Mathf::Clamp01(match);
    Apply();
}

void CanvasScaler::SetFallbackScreenDPI(float dpi) {
    fallbackScreenDPI_ = dpi;
    Apply();
}

void CanvasScaler::SetDefaultSpriteDPI(float dpi) {
    // This is the divisor in ConstantPhysicalSize, hence the floor of 1.
    defaultSpriteDPI_ = std::max(1.0f, dpi);
    Apply();
}

float CanvasScaler::ComputeScaleFactor(Vector2 pixels, float dpi) const {
    switch (uiScaleMode_) {
        case ScaleMode::ConstantPixelSize: return scaleFactor_;
        case ScaleMode::ConstantPhysicalSize: {
            // A dpi of zero or less counts as not reported. With both fields at 96, a 192 dpi
            // screen gives 2 and an unreported one gives 1.
            const float screenDpi = dpi > 0.0f ? dpi : fallbackScreenDPI_;
            return screenDpi / defaultSpriteDPI_;
        }
        case ScaleMode::ScaleWithScreenSize: break;
    }
    // For 1600x600 pixels against 800x600 the ratios are 2 and 1: Expand gives 1, Shrink gives 2.
    const float widthRatio = pixels.x / referenceResolution_.x;
    const float heightRatio = pixels.y / referenceResolution_.y;
    switch (screenMatchMode_) {
        case ScreenMatchMode::Expand: return std::min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink: return std::max(widthRatio, heightRatio);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending logarithms lets opposite ratios cancel: 2 and 0.5 become 1 and -1, which at a match
    // of 0.5 meet at 0, a factor of 1. A linear blend would give 1.25.
    const float logWidth = std::log2(widthRatio);
    const float logHeight = std::log2(heightRatio);
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, matchWidthOrHeight_));
}

void CanvasScaler::RegisterComponent() {
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler", [](CanvasScaler& s, Binder& b) {
        // The names stand in the order of the enum's values, from 0 up.
        BindFields::EnumField(b, "uiScaleMode", s.uiScaleMode_,
                              {"ConstantPixelSize", "ScaleWithScreenSize", "ConstantPhysicalSize"});
        b.Field("scaleFactor", s.scaleFactor_);
        b.Field("referenceResolution", s.referenceResolution_);
        BindFields::EnumField(b, "screenMatchMode", s.screenMatchMode_,
                              {"MatchWidthOrHeight", "Expand", "Shrink"});
        b.Field("matchWidthOrHeight", s.matchWidthOrHeight_);
        b.Field("referencePixelsPerUnit", s.referencePixelsPerUnit_);
        b.Field("fallbackScreenDPI", s.fallbackScreenDPI_);
        b.Field("defaultSpriteDPI", s.defaultSpriteDPI_);
    });
}

}  // namespace engine
