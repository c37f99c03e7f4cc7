#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/math/Rect.h"

#include <string>
#include <vector>

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The vertex channels a canvas hands its shaders beyond position, colour and the first texture
// coordinate: a set of flags.
enum class AdditionalCanvasShaderChannels {
    None = 0,
    TexCoord1 = 1,
    TexCoord2 = 2,
    TexCoord3 = 4,
    Normal = 8,
    Tangent = 16,
};

// The root of a UI tree. A root canvas in a screen-space mode lays its own rect over the whole
// screen: its size is the screen's size divided by the scale factor (from its CanvasScaler, if
// any), anchored at the bottom left with a centred pivot. In overlay mode world units are then
// screen pixels; in camera mode the canvas stands planeDistance in front of its camera, scaled
// so that it fills the camera's view (without a camera it behaves as an overlay). A nested
// canvas is laid out as any rect; with overrideSorting it sorts with its own order.
//
// Root rects follow the screen in the engine's layout step each frame, and at once when the
// canvas is enabled or its settings change.
class Canvas : public Script {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);

    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    AdditionalCanvasShaderChannels additionalShaderChannels() const {
        return additionalShaderChannels_;
    }
    void SetAdditionalShaderChannels(AdditionalCanvasShaderChannels channels) {
        additionalShaderChannels_ = channels;
    }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    // The order this canvas sorts with: its own when it is a root or overrides sorting, else
    // that of the canvas above it.
    int effectiveSortingOrder() const;

    bool isRootCanvas() const;
    // The outermost enabled canvas above this one (itself for a root).
    Canvas* rootCanvas() const;
    // Set by the CanvasScaler; used without one.
    float scaleFactor() const;
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
    // The pixels the canvas covers: the screen (or its camera's target) for a screen-space root.
    Rect pixelRect() const;
    // The camera that turns screen points into this canvas's space: null for an overlay.
    Camera* eventCamera() const;
    RectTransform* rectTransform() const;

    // Every enabled canvas, in the order they were enabled.
    static std::vector<Canvas*> allCanvases();
    // Lays out every root canvas and runs pending layout rebuilds now.
    static void ForceUpdateCanvases();

    // Brings a screen-space root's rect up to date with the screen; does nothing otherwise.
    void UpdateRootRect();

    static void RegisterComponent();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    AdditionalCanvasShaderChannels additionalShaderChannels_ = AdditionalCanvasShaderChannels::None;
    std::string sortingLayerName_ = "Default";
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace engine
