/*
 * Judges a rectangle's visibility by how many of its four world corners fall inside the screen.
 * Both checks first require the object to be active in its hierarchy, then compare the same corner
 * count: four for fully visible, at least one for visible.
 */
#include "app/UiRectUtil.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"

namespace kestrune {

int UiRectUtil::CountCornersVisibleFrom(const engine::RectTransform& rectTransform,
                                        const engine::Camera* camera) {
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    int visible = 0;
    for (const engine::Vector3& corner : rectTransform.GetWorldCorners()) {
        // Without a camera the corners are taken as screen points already.
        const engine::Vector3 point =
            camera != nullptr ? camera->WorldToScreenPoint(corner) : corner;
        // The lower edges count as inside and the upper ones do not: on a screen 100 wide, x = 0
        // is visible and x = 100 is not.
        if (point.x >= 0 && point.x < width && point.y >= 0 && point.y < height) ++visible;
    }
    return visible;
}

bool UiRectUtil::IsFullyVisibleFrom(const engine::RectTransform& rectTransform,
                                    const engine::Camera* camera) {
    return rectTransform.gameObject()->activeInHierarchy() &&
           CountCornersVisibleFrom(rectTransform, camera) == 4;
}

bool UiRectUtil::IsVisibleFrom(const engine::RectTransform& rectTransform,
                               const engine::Camera* camera) {
    return rectTransform.gameObject()->activeInHierarchy() &&
           CountCornersVisibleFrom(rectTransform, camera) > 0;
}

}  // namespace kestrune
