/*
 * Keeps the list of live cameras, converts points between world, viewport and pixels, and renders
 * into a texture. Screen conversions go through viewport space, where the visible area runs from 0
 * to 1 on both axes. All of them read the target's current size, so results change when the target
 * texture or screen does. Clip planes, depth and culling mask are only stored and bound here.
 */
#include "platform/engine/render/Camera.h"

#include "platform/engine/assets/RenderTexture.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Rasterizer.h"
#include "platform/engine/render/SceneDrawer.h"
#include "platform/engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {

// The pointers do not own their cameras; OnDisable must remove each one before it dies.
std::vector<Camera*>& LiveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

// A camera that is disabled and enabled again moves to the back: with A and B live, toggling A
// makes B the main one.
Camera* Camera::main() {
    const auto& cameras = LiveCameras();
    return cameras.empty() ? nullptr : cameras.front();
}

// Returns a copy, so cameras may be switched on or off while a caller walks it.
std::vector<Camera*> Camera::allCameras() { return LiveCameras(); }

void Camera::OnEnable() {
    auto& cameras = LiveCameras();
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() { std::erase(LiveCameras(), this); }

void Camera::SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
    targetTexture_ = std::move(texture);
}

int Camera::pixelWidth() const {
    return targetTexture_ ? targetTexture_->width() : Screen::width();
}

int Camera::pixelHeight() const {
    return targetTexture_ ? targetTexture_->height() : Screen::height();
}

Rect Camera::pixelRect() const {
    return {0.0f, 0.0f, static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight())};
}

float Camera::aspect() const {
    // Cast before dividing: 1920 by 1080 gives about 1.78, where integers would give 1.
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

// With size 5 and a target 1000 pixels high, 10 / 1000 = 0.01.
float Camera::unitsPerPixel() const {
    return 2.0f * orthographicSize_ / static_cast<float>(pixelHeight());
}

// Undoes the camera's position and rotation, but not its scale. With size 5 and a 2:1 target the
// half width is 10, so local (5, -5) becomes (0.75, 0). Points out of view are not clamped.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* self = transform();
    const Vector3 local = Quaternion::Inverse(self->rotation()) * (world - self->position());
    const float halfHeight = orthographicSize_;
    const float halfWidth = orthographicSize_ * aspect();
    return {local.x / (2.0f * halfWidth) + 0.5f, local.y / (2.0f * halfHeight) + 0.5f, local.z};
}

// Exact reverse of WorldToViewportPoint: (0.75, 0) goes back to local (5, -5).
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform* self = transform();
    const float halfHeight = orthographicSize_;
    const float halfWidth = orthographicSize_ * aspect();
    const Vector3 local{(viewport.x - 0.5f) * 2.0f * halfWidth,
                        (viewport.y - 0.5f) * 2.0f * halfHeight, viewport.z};
    return self->position() + self->rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(pixelWidth()),
            viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint({screen.x / static_cast<float>(pixelWidth()),
                                 screen.y / static_cast<float>(pixelHeight()), screen.z});
}

void Camera::Render() {
    // Holding a shared_ptr keeps the texture alive even if the drawing replaces the camera's
    // target.
    std::shared_ptr<RenderTexture> target =
        targetTexture_ ? targetTexture_ : RenderTexture::active();
    if (!target) return;
    // Clear may only note the colour; the rasterizer's destructor flushes what is pending. It is
    // declared after `target` and so is destroyed first, while the texture still exists.
    Rasterizer pixels(*target);
    pixels.Clear(backgroundColor_);
    if (SceneDrawer* drawer = SceneDrawer::registered()) drawer->DrawCamera(*this, pixels);
}

void Camera::RegisterComponent() {
    // One function serves reading and writing. The target texture is not bound, so a copy made
    // through PrefabWriter does not carry it.
    ComponentRegistry::Register<Camera>("Camera", [](Camera& camera, Binder& b) {
        b.Field("orthographicSize", camera.orthographicSize_);
        b.Field("nearClipPlane", camera.nearClipPlane_);
        b.Field("farClipPlane", camera.farClipPlane_);
        b.Field("depth", camera.depth_);
        b.Field("backgroundColor", camera.backgroundColor_);
        b.Field("cullingMask", camera.cullingMask_);
    });
}

}  // namespace engine
