#pragma once

#include <cstdint>

namespace kestrune::ui {

// The direction of a detected swipe; windows and pages react to it through OnSwipe.
enum class Swipe : std::int32_t {
    None = 0,
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
    UpLeft = 5,
    UpRight = 6,
    DownLeft = 7,
    DownRight = 8
};

}  // namespace kestrune::ui
