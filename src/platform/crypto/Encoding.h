#pragma once

#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace crypto {

// Standard Base64 alphabet (RFC 4648 section 4) with "=" padding and no line breaks.
std::string Base64Encode(ByteView data);
std::string Base64Encode(std::string_view text);

// Accepts only what Base64Encode writes: the standard alphabet, a length that is a multiple of
// four, at most two "=" at the end and zero bits before them (the one spelling of each byte
// string). Anything else (white space included) raises CryptoError.
Bytes Base64Decode(std::string_view text);

// Lower-case hexadecimal digits, two per byte.
std::string HexEncode(ByteView data);

}  // namespace crypto
