#pragma once

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace kestrune {

// Whether a UI rectangle shows on the screen.
class UiRectUtil {
public:
    // Corners on screen: projected with `camera`, or taken as screen points without one.
    static int CountCornersVisibleFrom(const engine::RectTransform& rectTransform,
                                       const engine::Camera* camera);
    // Active in the hierarchy and all four corners on screen.
    static bool IsFullyVisibleFrom(const engine::RectTransform& rectTransform,
                                   const engine::Camera* camera);
    // Active in the hierarchy and at least one corner on screen.
    static bool IsVisibleFrom(const engine::RectTransform& rectTransform,
                              const engine::Camera* camera);
};

}  // namespace kestrune
