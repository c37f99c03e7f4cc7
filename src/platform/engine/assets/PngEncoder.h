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
    // The same for pixels kept as textures keep them, the bottom row first.
    static std::vector<std::uint8_t> EncodeBottomUp(int width, int height,
                                                    std::span<const std::uint8_t> rgba);

private:
    static std::vector<std::uint8_t> EncodeRows(int width, int height,
                                                std::span<const std::uint8_t> rgba, bool bottomUp);
};

}  // namespace engine
