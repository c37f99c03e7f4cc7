#pragma once

#include "platform/engine/core/Script.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

// Sets the scale factor of the root canvas on its object.
//   ConstantPixelSize: scaleFactor as set.
//   ScaleWithScreenSize: the screen against referenceResolution; MatchWidthOrHeight blends the
//     width and height ratios logarithmically (0 = width, 1 = height), Expand takes the
//     smaller ratio, Shrink the larger.
//   ConstantPhysicalSize: screen dpi / defaultSpriteDPI (fallbackScreenDPI when the screen
//     reports none).
class CanvasScaler : public Script {
public:
    enum class ScaleMode {
        ConstantPixelSize = 0,
        ScaleWithScreenSize = 1,
        ConstantPhysicalSize = 2
    };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode mode);
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
    float fallbackScreenDPI() const { return fallbackScreenDPI_; }
    void SetFallbackScreenDPI(float dpi);
    float defaultSpriteDPI() const { return defaultSpriteDPI_; }
    void SetDefaultSpriteDPI(float dpi);

    // The factor for a canvas of `pixels` on a screen of `dpi`.
    float ComputeScaleFactor(Vector2 pixels, float dpi) const;

    static void RegisterComponent();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
    float referencePixelsPerUnit_ = 100.0f;
    float fallbackScreenDPI_ = 96.0f;
    float defaultSpriteDPI_ = 96.0f;
};

}  // namespace engine
