#include "core/storage/Aes.h"

#include <utility>

#include "platform/crypto/Cipher.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Encoding.h"

namespace vornhald::storage {
namespace {

struct KeyAndIv {
    crypto::Bytes key;
    crypto::Bytes iv;
};

// One derivation: the IV continues the PBKDF2 stream where the key stops.
KeyAndIv Derive(crypto::ByteView password, crypto::ByteView salt, std::int32_t iterations) {
    const crypto::Bytes stream = crypto::Pbkdf2HmacSha1(
        password, salt, iterations, crypto::kAes256KeyLength + crypto::kAesBlockLength);
    const auto keyEnd = stream.begin() + crypto::kAes256KeyLength;
    return {crypto::Bytes(stream.begin(), keyEnd), crypto::Bytes(keyEnd, stream.end())};
}

}  // namespace

Aes::AesConfig::AesConfig(std::string password, std::vector<std::uint8_t> salt,
                          std::int32_t iterations)
    : password(std::move(password)), salt(std::move(salt)), iterations(iterations) {}

Aes::Aes(AesConfig config) : _config(std::move(config)) {}

std::string Aes::Encrypt(std::string_view input) const {
    return Encrypt(input, _config.password, _config.salt, _config.iterations);
}

std::string Aes::Decrypt(std::string_view input) const {
    return Decrypt(input, _config.password, _config.salt, _config.iterations);
}

std::string Aes::Encrypt(std::string_view input, std::string_view password, crypto::ByteView salt,
                         std::int32_t iterations) {
    const crypto::Sha256Digest hashed = crypto::Sha256(password);
    return crypto::Base64Encode(Encrypt(crypto::AsBytes(input), hashed, salt, iterations));
}

std::string Aes::Decrypt(std::string_view input, std::string_view password, crypto::ByteView salt,
                         std::int32_t iterations) {
    const crypto::Bytes cipher = crypto::Base64Decode(input);
    const crypto::Sha256Digest hashed = crypto::Sha256(password);
    const crypto::Bytes plain = Decrypt(cipher, hashed, salt, iterations);
    return std::string(plain.begin(), plain.end());
}

crypto::Bytes Aes::Encrypt(crypto::ByteView inputBytes, crypto::ByteView password,
                           crypto::ByteView salt, std::int32_t iterations) {
    const KeyAndIv derived = Derive(password, salt, iterations);
    return crypto::Aes256CbcEncrypt(derived.key, derived.iv, inputBytes);
}

crypto::Bytes Aes::Decrypt(crypto::ByteView inputBytes, crypto::ByteView password,
                           crypto::ByteView salt, std::int32_t iterations) {
    const KeyAndIv derived = Derive(password, salt, iterations);
    return crypto::Aes256CbcDecrypt(derived.key, derived.iv, inputBytes);
}

}  // namespace vornhald::storage
