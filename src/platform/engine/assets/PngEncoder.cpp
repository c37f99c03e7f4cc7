/*
 * Builds a PNG file in memory from RGBA rows. Both public calls go to EncodeRows, which checks the
 * size, lays the rows out top first with a filter byte before each, and compresses them in one go.
 * It then appends the signature and the chunks in the order the format demands: header, data, end.
 */
#include "platform/engine/assets/PngEncoder.h"

#include <zlib.h>

#include <array>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

// PNG numbers have their highest byte first: 258 is written as 0, 0, 1, 2.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 24));
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

// The length written first counts the data alone, without type or CRC, so the empty IEND chunk has
// length 0 and still takes 12 bytes.
void PutChunk(std::vector<std::uint8_t>& out, std::string_view type,
              std::span<const std::uint8_t> data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    // Kept as an index because the inserts below may move the vector's storage and would leave a
    // pointer dangling.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // The chunk CRC covers the type and the data.
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

std::vector<std::uint8_t> Compress(const std::vector<std::uint8_t>& raw) {
    // `size` starts as zlib's upper bound for the output, so the buffer is large enough; compress2
    // replaces it with the length really used, to which the vector is then cut.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(size);
    if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) !=
        Z_OK) {
        throw std::runtime_error("PngEncoder: compression failed");
    }
    packed.resize(size);
    return packed;
}

}  // namespace

std::vector<std::uint8_t> PngEncoder::Encode(int width, int height,
                                             std::span<const std::uint8_t> rgba) {
    return EncodeRows(width, height, rgba, false);
}

std::vector<std::uint8_t> PngEncoder::EncodeBottomUp(int width, int height,
                                                     std::span<const std::uint8_t> rgba) {
    return EncodeRows(width, height, rgba, true);
}

std::vector<std::uint8_t> PngEncoder::EncodeRows(int width, int height,
                                                 std::span<const std::uint8_t> rgba,
                                                 bool bottomUp) {
    // Tested before the casts below, which would turn a negative size into a huge one.
    if (width <= 0 || height <= 0) throw std::invalid_argument("PngEncoder: empty picture");
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    if (rgba.size() != rowBytes * static_cast<std::size_t>(height)) {
        throw std::invalid_argument("PngEncoder: the pixel data does not match the size");
    }
    // Every scanline starts with its filter type; 0 is none. The file's first row is the top.
    std::vector<std::uint8_t> raw;
    // One extra byte per row for the filter type: a 2 x 2 picture has rows of 8 bytes and needs (8
    // + 1) * 2 = 18.
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        // With bottomUp and 3 rows, the file's row 0 is read from row 2.
        const int from = bottomUp ? height - 1 - y : y;
        const auto row = rgba.subspan(static_cast<std::size_t>(from) * rowBytes, rowBytes);
        raw.insert(raw.end(), row.begin(), row.end());
    }

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // IHDR has a fixed length of 13 bytes: width and height with four each, then the five in
    // `rest`.
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(width));
    PutU32(header, static_cast<std::uint32_t>(height));
    // 8 bits per channel, colour type 6 (RGBA), deflate, adaptive filtering, no interlace.
    const std::array<std::uint8_t, 5> rest = {8, 6, 0, 0, 0};
    header.insert(header.end(), rest.begin(), rest.end());
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", Compress(raw));
    PutChunk(out, "IEND", {});
    return out;
}

}  // namespace engine
