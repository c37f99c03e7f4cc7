#pragma once

#include <string_view>

#include "platform/crypto/Bytes.h"

// The gzip file format (RFC 1952) over zlib, readable and writable by the gzip tool.
namespace crypto {

Bytes GzipCompress(ByteView data);
Bytes GzipCompress(std::string_view text);

// Decompresses every member of the stream, as `gzip -d` does for concatenated files. Raises
// CryptoError for a stream that is corrupt, fails its checksum, or ends early.
Bytes GzipDecompress(ByteView data);

}  // namespace crypto
