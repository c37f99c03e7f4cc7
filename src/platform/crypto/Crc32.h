#pragma once

#include <cstdint>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace crypto {

// zlib's CRC-32 (the gzip and zip checksum): "123456789" gives 0xCBF43926.
std::uint32_t Crc32(ByteView data);
std::uint32_t Crc32(std::string_view text);

}  // namespace crypto
