#pragma once

#include "platform/engine/math/Vector2.h"

#include <optional>

namespace window {

// Where the game's screen sits in a window: scaled to the largest size that fits, at the
// screen's own aspect, centred, with black bars on the two sides left over. Window points are
// pixels from the window's top left; screen points are the game's pixels from its bottom left.
class Letterbox {
public:
    // The picture's place in the window, in window pixels.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 1;
        int height = 1;
    };

    Letterbox() = default;
    // Sizes below 1 are raised to 1.
    Letterbox(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    const Area& picture() const { return picture_; }

    // The screen point under a window point; none in the bars.
    std::optional<engine::Vector2> ToScreen(engine::Vector2 window) const;
    // The same, taken to the picture's nearest edge from the bars: a finger that slides off
    // a phone's screen is last seen at its edge.
    engine::Vector2 ToScreenClamped(engine::Vector2 window) const;
    // The window point that shows a screen point.
    engine::Vector2 ToWindow(engine::Vector2 screen) const;

private:
    engine::Vector2 Map(engine::Vector2 window) const;

    int screenWidth_ = 1;
    int screenHeight_ = 1;
    Area picture_;
};

}  // namespace window
