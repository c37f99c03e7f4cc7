#pragma once

#include <cstdint>

namespace kestrune {

// The application's three states, in the order of one cycle.
enum class EStateType : std::int32_t { Loading = 0, PreloadingGame = 1, Game = 2 };

}  // namespace kestrune
