#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Writes 8-bit RGBA pictures as PNG files (one IDAT chunk, zlib-compressed, no filtering).
class PngEncoder {
public:
    // `rgba` holds `height` rows of `width` pixels, the top row first. Throws
    // std::invalid_argument when the sizes do not match.
    static std::vector<std::uint8_t> Encode(int width, int height,
                                            std::span<const std::uint8_t> rgba);
};

}  // namespace engine
