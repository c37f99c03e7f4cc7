/*
 * Fits the screen into the window once, in the constructor, and converts points between the two
 * from the stored picture area. Both ToScreen forms settle what happens outside the picture, then
 * share Map; ToWindow is Map's inverse.
 */
#include "platform/window/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace window {

Letterbox::Letterbox(int screenWidth, int screenHeight, int windowWidth, int windowHeight)
    : screenWidth_(std::max(1, screenWidth)), screenHeight_(std::max(1, screenHeight)) {
    windowWidth = std::max(1, windowWidth);
    windowHeight = std::max(1, windowHeight);
    // The tighter axis decides: a 1080x1920 screen in a 540x1200 window gets min(0.5, 0.625) =
    // 0.5, so the picture is 540x960 with y = 120.
    const double scale = std::min(static_cast<double>(windowWidth) / screenWidth_,
                                  static_cast<double>(windowHeight) / screenHeight_);
    // At least one pixel, however thin the picture, because Map divides by this size.
    picture_.width =
        std::clamp(static_cast<int>(std::lround(screenWidth_ * scale)), 1, windowWidth);
    picture_.height =
        std::clamp(static_cast<int>(std::lround(screenHeight_ * scale)), 1, windowHeight);
    picture_.x = (windowWidth - picture_.width) / 2;
    picture_.y = (windowHeight - picture_.height) / 2;
}

std::optional<engine::Vector2> Letterbox::ToScreen(engine::Vector2 window) const {
    // The right and bottom edges are outside, so neighbouring pixels never share a point.
    const bool inside = window.x >= picture_.x && window.x < picture_.x + picture_.width &&
                        window.y >= picture_.y && window.y < picture_.y + picture_.height;
    if (!inside) return std::nullopt;
    return Map(window);
}

engine::Vector2 Letterbox::ToScreenClamped(engine::Vector2 window) const {
    window.x = std::clamp(window.x, static_cast<float>(picture_.x),
                          static_cast<float>(picture_.x + picture_.width));
    window.y = std::clamp(window.y, static_cast<float>(picture_.y),
                          static_cast<float>(picture_.y + picture_.height));
    return Map(window);
}

engine::Vector2 Letterbox::Map(engine::Vector2 window) const {
    const float x = (window.x - picture_.x) * screenWidth_ / picture_.width;
    // Flips the y axis: in the example above, window y 120 gives 1920 and 1080 gives 0.
    const float y = (picture_.y + picture_.height - window.y) * screenHeight_ / picture_.height;
    return {x, y};
}

engine::Vector2 Letterbox::ToWindow(engine::Vector2 screen) const {
    const float x = picture_.x + screen.x * picture_.width / screenWidth_;
    const float y = picture_.y + picture_.height - screen.y * picture_.height / screenHeight_;
    return {x, y};
}

}  // namespace window
