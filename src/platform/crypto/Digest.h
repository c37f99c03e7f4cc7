#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

// Hashes, HMAC and key derivation over OpenSSL's EVP interfaces.
namespace crypto {

using Md5Digest = std::array<std::uint8_t, 16>;
using Sha1Digest = std::array<std::uint8_t, 20>;
using Sha256Digest = std::array<std::uint8_t, 32>;

Md5Digest Md5(ByteView data);
Md5Digest Md5(std::string_view text);
// 32 lower-case hexadecimal digits.
std::string Md5Hex(ByteView data);
std::string Md5Hex(std::string_view text);

Sha256Digest Sha256(ByteView data);
Sha256Digest Sha256(std::string_view text);
// 64 lower-case hexadecimal digits.
std::string Sha256Hex(ByteView data);
std::string Sha256Hex(std::string_view text);

Sha1Digest HmacSha1(ByteView key, ByteView data);
Sha1Digest HmacSha1(std::string_view key, std::string_view data);

// PBKDF2 (RFC 2898) with HMAC-SHA1: `keyLength` bytes of the derived stream. Raises CryptoError
// for fewer than one iteration or an empty key length.
Bytes Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, std::size_t keyLength);
Bytes Pbkdf2HmacSha1(std::string_view password, ByteView salt, int iterations,
                     std::size_t keyLength);

}  // namespace crypto
