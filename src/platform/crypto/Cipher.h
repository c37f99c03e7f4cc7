#pragma once

#include <cstddef>

#include "platform/crypto/Bytes.h"

// AES-256 in CBC mode with PKCS#7 padding, over OpenSSL's EVP interfaces.
namespace crypto {

inline constexpr std::size_t kAes256KeyLength = 32;
inline constexpr std::size_t kAesBlockLength = 16;

// Always ends in a padding block when the plain text fills whole blocks, so the result is one
// to sixteen bytes longer than the input. Raises CryptoError for a key that is not 32 bytes or
// an IV that is not 16.
Bytes Aes256CbcEncrypt(ByteView key, ByteView iv, ByteView plaintext);

// Raises CryptoError for a bad key or IV length, a cipher text that is not a positive number of
// whole blocks, or bad padding (the usual sign of a wrong key or damaged data).
//
// Without a message authentication code a wrong key can still, rarely, leave valid padding and
// give garbage; callers that must detect tampering need their own check.
Bytes Aes256CbcDecrypt(ByteView key, ByteView iv, ByteView ciphertext);

// Cryptographically strong random bytes, for IVs and salts.
Bytes RandomBytes(std::size_t count);

}  // namespace crypto
