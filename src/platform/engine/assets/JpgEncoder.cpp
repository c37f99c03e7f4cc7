/*
 * Turns the rows of an RGBA picture upside down in a copy, then has stb_image_write encode that
 * copy and collects the output in a vector through a callback.
 */
#include "platform/engine/assets/JpgEncoder.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace engine {
namespace {

// The encoder hands over the file piece by piece and in order, so each piece goes to the end of
// the vector passed as context.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<std::uint8_t> JpgEncoder::EncodeBottomUp(int width, int height,
                                                     std::span<const std::uint8_t> rgba,
                                                     int quality) {
    // The factors are widened before multiplying, so a large picture does not overflow int.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw std::invalid_argument("JpgEncoder: the pixels do not match the size");
    }
    // The file's first row is the top one.
    std::vector<std::uint8_t> rows(rgba.size());
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // With 3 rows, source row 0 goes to row 2, and row 1 stays in the middle.
        std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(stride * y), stride,
                    rows.begin() + static_cast<std::ptrdiff_t>(stride * (height - 1 - y)));
    }
    std::vector<std::uint8_t> out;
    stbi_write_jpg_to_func(&Append, &out, width, height, 4, rows.data(),
                           std::clamp(quality, 1, 100));
    return out;
}

}  // namespace engine
