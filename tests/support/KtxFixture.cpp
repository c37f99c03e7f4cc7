/*
 * Builds a KTX 2.0 file in memory as one string: identifier, header, index, key/value data, then
 * the level. The pixels and the key/value block are made first, because the header needs their
 * sizes and offsets.
 */
#include "support/KtxFixture.h"

#include <zlib.h>

namespace testsupport {
namespace {

// Least significant byte first, as KTX 2.0 stores its numbers: 104 becomes 68 00 00 00.
void PutU32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
void PutU64(std::string& out, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string MakeKtx(std::uint32_t width, std::uint32_t height, const std::string& orientation,
                    bool zlib, std::uint32_t format) {
    std::string pixels;
    // The red byte keeps the low eight bits of i, so pixel 256 looks like pixel 0 again.
    for (std::uint32_t i = 0; i < width * height; ++i)
        pixels += std::string{char(i), 2, 3, char(255)};
    std::string level = pixels;
    if (zlib) {
        // In: the room in the buffer; out: the bytes written, to which the level is then cut.
        uLongf size = compressBound(static_cast<uLong>(pixels.size()));
        level.assign(size, '\0');
        compress(reinterpret_cast<Bytef*>(level.data()), &size,
                 reinterpret_cast<const Bytef*>(pixels.data()), static_cast<uLong>(pixels.size()));
        level.resize(size);
    }
    std::string kvd;
    if (!orientation.empty()) {
        const std::string entry = std::string("KTXorientation") + '\0' + orientation + '\0';
        // The length counts both terminators but neither itself nor the padding: for "rd" it is 14
        // + 1 + 2 + 1 = 18, and the block grows from 22 to 24 bytes, which puts the level at 128.
        PutU32(kvd, static_cast<std::uint32_t>(entry.size()));
        kvd += entry;
        while (kvd.size() % 4 != 0) kvd.push_back('\0');
    }
    // The fixed header and index take 80 bytes, the index entry of the single level three 64-bit
    // numbers.
    const std::uint32_t kvdOffset = 80 + 24;
    const std::uint64_t levelOffset = kvdOffset + kvd.size();

    std::string out("\xABKTX 20\xBB\r\n\x1A\n", 12);
    // After the size come depth 0, layers 0, one face, one level and the supercompression scheme,
    // where 3 is zlib.
    for (std::uint32_t value : {format, 1u, width, height, 0u, 0u, 1u, 1u, zlib ? 3u : 0u})
        PutU32(out, value);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, kvd.empty() ? 0 : kvdOffset);
    PutU32(out, static_cast<std::uint32_t>(kvd.size()));
    PutU64(out, 0);
    PutU64(out, 0);
    PutU64(out, levelOffset);
    // Stored size first, then the size once unpacked; they are equal without zlib.
    PutU64(out, level.size());
    PutU64(out, pixels.size());
    out += kvd;
    out += level;
    return out;
}

}  // namespace testsupport
