/*
 * Fits the topmost enabled canvas to the screen or to its camera's view, and answers scale, camera
 * and pixel queries on nested canvases from that root. Enabling a canvas and changing its mode,
 * camera, plane distance or scale lead to UpdateRootRect, which rewrites the rect transform.
 * Parent and root are found by walking up the transforms on each call, so there is no stored link
 * to refresh after reparenting or disabling.
 */
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/core/BindFields.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Screen.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/CanvasUpdateRegistry.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// The nearest enabled canvas strictly above `canvas`.
Canvas* ParentCanvas(const Canvas& canvas) {
    const Transform* self = canvas.transform();
    // Starts at the parent so a canvas never finds itself. Disabled canvases are skipped, so a
    // nested canvas then belongs to the next enabled one above.
    for (const Transform* node = self ? self->parent() : nullptr; node != nullptr;
         node = node->parent()) {
        for (Canvas* each : node->gameObject()->GetComponents<Canvas>()) {
            if (each->IsAlive() && each->isActiveAndEnabled()) return each;
        }
    }
    return nullptr;
}

}  // namespace

void Canvas::Awake() { RectTransform::Require(gameObject()); }

void Canvas::OnEnable() {
    auto& canvases = EnabledCanvases();
    // A canvas must not be listed twice; the list keeps enabling order.
    if (std::find(canvases.begin(), canvases.end(), this) == canvases.end()) {
        canvases.push_back(this);
    }
    CanvasUpdateRegistry::EnsureRunning();
    UpdateRootRect();
}

void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

// Returns a copy, so the caller can enable or disable canvases while looping over it.
std::vector<Canvas*> Canvas::allCanvases() { return EnabledCanvases(); }

void Canvas::ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    UpdateRootRect();
}

Camera* Canvas::worldCamera() const { return worldCamera_.get(); }

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    UpdateRootRect();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
    UpdateRootRect();
}

int Canvas::effectiveSortingOrder() const {
    // Without an override the nearest parent decides, recursively: a child with order 9 under a
    // root with order 5 sorts at 5, and at 9 once it overrides.
    if (overrideSorting_) return sortingOrder_;
    const Canvas* parent = ParentCanvas(*this);
    return parent != nullptr ? parent->effectiveSortingOrder() : sortingOrder_;
}

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* parent = ParentCanvas(*root)) root = parent;
    return const_cast<Canvas*>(root);
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return rootCanvas()->scaleFactor();
    return scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
    // UpdateRootRect divides by the factor, so zero and negative values are ignored. There, an
    // active CanvasScaler that computes a positive factor replaces the value set here.
    if (factor <= 0.0f || factor == scaleFactor_) return;
    scaleFactor_ = factor;
    UpdateRootRect();
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    // An overlay has no event camera even if a world camera is set.
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera_.get();
}

Rect Canvas::pixelRect() const {
    const Canvas* root = rootCanvas();
    const Camera* camera = root->eventCamera();
    if (root->renderMode_ == RenderMode::ScreenSpaceCamera && camera != nullptr) {
        return camera->pixelRect();
    }
    return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Canvas::UpdateRootRect() {
    // A world space canvas keeps the transform it was given.
    if (!IsAlive() || !isActiveAndEnabled() || renderMode_ == RenderMode::WorldSpace) return;
    if (!isRootCanvas()) return;
    RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    const Rect pixels = pixelRect();
    if (auto* scaler = gameObject()->GetComponent<CanvasScaler>();
        scaler != nullptr && scaler->isActiveAndEnabled()) {
        const float factor = scaler->ComputeScaleFactor(pixels.size(), Screen::dpi());
        if (factor > 0.0f) scaleFactor_ = factor;
    }
    const float factor = scaleFactor_;
    rect->SetAnchorMin(Vector2::zero());
    rect->SetAnchorMax(Vector2::zero());
    rect->SetPivot({0.5f, 0.5f});
    // At 1920x1080 and factor 2 the size is 960x540 units, which the scale set below brings back
    // to 1920x1080 pixels.
    rect->SetSizeDelta(pixels.size() / factor);
    const Camera* camera = worldCamera_.get();
    if (renderMode_ == RenderMode::ScreenSpaceCamera && camera != nullptr) {
        const Transform* view = camera->transform();
        // World units per canvas unit: factor 2 at 0.01 units per pixel gives 0.02, so 960 units
        // span 19.2, the width of 1920 pixels.
        const float scale = factor * camera->unitsPerPixel();
        rect->SetRotation(view->rotation());
        rect->SetPosition(view->position() +
                          view->rotation() * Vector3(0.0f, 0.0f, planeDistance_));
        rect->SetLocalScale({scale, scale, scale});
        return;
    }
    // Overlay, or camera mode without a camera: one world unit is one pixel, and the centre pivot
    // sits at mid-screen, (960, 540) for 1920x1080.
    rect->SetRotation(Quaternion::identity());
    rect->SetPosition({pixels.width * 0.5f, pixels.height * 0.5f, 0.0f});
    rect->SetLocalScale({factor, factor, factor});
}

void Canvas::RegisterComponent() {
    ComponentRegistry::Register<Canvas>("Canvas", [](Canvas& canvas, Binder& b) {
        int mode = static_cast<int>(canvas.renderMode_);
        b.Field("renderMode", mode);
        // Clamped so that a number outside the modes can't be stored: 7 becomes 2.
        canvas.renderMode_ = static_cast<RenderMode>(std::clamp(mode, 0, 2));
        BindFields::OptionalReference(b, "worldCamera", canvas.worldCamera_);
        b.Field("planeDistance", canvas.planeDistance_);
        b.Field("overrideSorting", canvas.overrideSorting_);
        b.Field("sortingOrder", canvas.sortingOrder_);
        b.Field("sortingLayerName", canvas.sortingLayerName_);
        b.Field("referencePixelsPerUnit", canvas.referencePixelsPerUnit_);
    });
}

}  // namespace engine
