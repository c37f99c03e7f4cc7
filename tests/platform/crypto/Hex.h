/*
 * Turns pairs of hex digits, in either case, into bytes, throwing std::invalid_argument at a
 * character it cannot read.
 */
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace cryptotest {

// Test vectors are published as hexadecimal text.
inline crypto::Bytes FromHex(std::string_view hex) {
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        throw std::invalid_argument("not a hex digit");
    };
    crypto::Bytes bytes;
    // Testing i + 1 rather than size() - 1 keeps empty input from wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        // "7f" gives 7 * 16 + 15 = 127.
        bytes.push_back(static_cast<std::uint8_t>(digit(hex[i]) * 16 + digit(hex[i + 1])));
    }
    return bytes;
}

}  // namespace cryptotest
