#pragma once

#include <cstdint>

namespace kestrune::caching {

// What a picture load fills: the image's sprite, or the depth texture of its material.
enum class ContextType : std::int32_t { Sprite = 0, DepthMap = 1 };

}  // namespace kestrune::caching
