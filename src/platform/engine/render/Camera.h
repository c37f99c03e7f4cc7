#pragma once

#include "platform/engine/core/Script.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace engine {

class RenderTexture;

// An orthographic camera: it looks along its forward axis (+z) and sees orthographicSize world
// units above and below its centre, the width following the aspect of its target (the screen,
// or its target texture). Screen points are pixels of that target from the bottom left, with z
// the distance in front of the camera. Render clears the target texture to the background
// colour and draws what the camera sees into it (the scene drawer: world-space canvases,
// canvases in its screen-space camera mode, sprite renderers); the screen's picture comes from
// ScreenCapture.
class Camera : public Script {
public:
    // The first camera that is live (enabled and active), in the order they became live.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    bool orthographic() const { return true; }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    // Cameras with a higher depth draw later, over the others.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }

    // Null renders to the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture);

    int pixelWidth() const;
    int pixelHeight() const;
    Rect pixelRect() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // World units per screen pixel.
    float unitsPerPixel() const;

    // Renders once into the target texture (or the active render texture when there is none;
    // nothing without either).
    void Render();

    static void RegisterComponent();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    float depth_ = 0.0f;
    Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    int cullingMask_ = -1;
    std::shared_ptr<RenderTexture> targetTexture_;
};

}  // namespace engine
