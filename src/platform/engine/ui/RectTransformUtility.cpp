/*
 * Converts between screen points and points on a rect by casting a ray from the screen onto the
 * rect's plane. The conversions build on each other: the containment test uses the local point,
 * which in turn comes from the world point. The out parameters are zeroed before anything can
 * fail, so a false result leaves a zero point behind.
 */
#include "platform/engine/ui/RectTransformUtility.h"

#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (camera == nullptr) return Vector2(worldPoint);
    return Vector2(camera->WorldToScreenPoint(worldPoint));
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector3& worldPoint) {
    worldPoint = Vector3::zero();
    if (rect == nullptr) return false;
    // In an overlay canvas the screen point already is a world x and y, so the ray runs straight
    // along the forward axis.
    Vector3 origin{screenPoint.x, screenPoint.y, -1.0f};
    Vector3 direction = Vector3::forward();
    if (camera != nullptr) {
        origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
        direction = camera->transform()->rotation() * Vector3::forward();
    }
    const Vector3 normal = rect->rotation() * Vector3::back();
    const float facing = Vector3::Dot(direction, normal);
    // A ray almost parallel to the plane has no usable intersection, and the division below would
    // blow up.
    if (std::fabs(facing) < 1e-6f) return false;
    // Standard ray and plane intersection. With forward as +z, an origin at z -1 and an unrotated
    // rect at z 5, the dot product is -6 and facing is -1, so the distance is 6 and the point
    // lands at z 5.
    const float distance = Vector3::Dot(rect->position() - origin, normal) / facing;
    worldPoint = origin + direction * distance;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector2& localPoint) {
    localPoint = Vector2::zero();
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    localPoint = Vector2(rect->InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect,
                                                        Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    // A hair of tolerance so that points on an edge count despite rounding through the tree.
    const Rect r = rect->rect();
    constexpr float kEdge = 1e-3f;
    return local.x >= r.xMin() - kEdge && local.x <= r.xMax() + kEdge &&
           local.y >= r.yMin() - kEdge && local.y <= r.yMax() + kEdge;
}

}  // namespace engine
