#pragma once

#include <cstdint>

namespace kestrune::ui {

// The direction of page and tab slides; only Left and Right move, the others act as None.
enum class SlideDirection : std::int32_t { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

}  // namespace kestrune::ui
