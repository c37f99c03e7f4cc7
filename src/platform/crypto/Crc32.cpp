/*
 * Computes zlib's CRC-32 in one call, since crc32_z takes a size_t length; empty input gives 0.
 */
#include "platform/crypto/Crc32.h"

#include <zlib.h>

namespace crypto {

std::uint32_t Crc32(ByteView data) {
    return static_cast<std::uint32_t>(crc32_z(0L, data.data(), data.size()));
}

std::uint32_t Crc32(std::string_view text) { return Crc32(AsBytes(text)); }

}  // namespace crypto
