#include "platform/crypto/Encoding.h"

#include <openssl/evp.h>

#include <algorithm>

#include "platform/crypto/CryptoError.h"

namespace crypto {

namespace {

// EVP's block coders take an int length; whole groups of 3 (and 4) keep chunks independent.
constexpr std::size_t kPlainChunk = 3 * 1024 * 1024;
constexpr std::size_t kTextChunk = kPlainChunk / 3 * 4;

int Base64DigitValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    return c == '+' ? 62 : 63;
}

bool IsBase64Digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

// The number of "=" at the end; raises unless `text` is exactly what Base64Encode writes.
std::size_t CheckBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        throw CryptoError("invalid Base64: length " + std::to_string(text.size()) +
                          " is not a multiple of 4");
    }
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    const auto digits = text.substr(0, text.size() - padding);
    const auto bad = std::find_if_not(digits.begin(), digits.end(), IsBase64Digit);
    if (bad != digits.end()) {
        throw CryptoError("invalid Base64: unexpected character at position " +
                          std::to_string(bad - digits.begin()));
    }
    // Before padding, the last digit carries bits beyond the data (4 of them before "==", 2
    // before "="). The encoder writes them as zero; text with any set is another spelling of
    // the same bytes.
    if (padding > 0) {
        const int unusedBits = padding == 2 ? 0x0f : 0x03;
        if ((Base64DigitValue(digits.back()) & unusedBits) != 0) {
            throw CryptoError("invalid Base64: non-zero padding bits at position " +
                              std::to_string(digits.size() - 1));
        }
    }
    return padding;
}

}  // namespace

std::string Base64Encode(ByteView data) {
    std::string text;
    text.reserve((data.size() + 2) / 3 * 4);
    for (std::size_t offset = 0; offset < data.size(); offset += kPlainChunk) {
        const auto chunk = data.subspan(offset, std::min(kPlainChunk, data.size() - offset));
        std::string block((chunk.size() + 2) / 3 * 4 + 1, '\0');
        const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(block.data()),
                                            chunk.data(), static_cast<int>(chunk.size()));
        text.append(block.data(), static_cast<std::size_t>(written));
    }
    return text;
}

std::string Base64Encode(std::string_view text) { return Base64Encode(AsBytes(text)); }

Bytes Base64Decode(std::string_view text) {
    const std::size_t padding = CheckBase64(text);
    Bytes data;
    data.reserve(text.size() / 4 * 3);
    for (std::size_t offset = 0; offset < text.size(); offset += kTextChunk) {
        const auto chunk = text.substr(offset, kTextChunk);
        const std::size_t start = data.size();
        data.resize(start + chunk.size() / 4 * 3);
        const int written = EVP_DecodeBlock(data.data() + start,
                                            reinterpret_cast<const unsigned char*>(chunk.data()),
                                            static_cast<int>(chunk.size()));
        if (written < 0) throw CryptoError("invalid Base64");
    }
    // The decoder counts the padding as zero bytes.
    data.resize(data.size() - padding);
    return data;
}

std::string HexEncode(ByteView data) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(data.size() * 2);
    for (const auto byte : data) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0f];
    }
    return text;
}

}  // namespace crypto
