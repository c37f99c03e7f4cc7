#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Baseline JPEG of RGBA pixels (alpha dropped), the bottom row first as textures keep them.
class JpgEncoder {
public:
    // `quality` 1 to 100 (clamped). Throws std::invalid_argument when the sizes do not match or
    // the picture is empty.
    static std::vector<std::uint8_t> EncodeBottomUp(int width, int height,
                                                    std::span<const std::uint8_t> rgba,
                                                    int quality);
};

}  // namespace engine
