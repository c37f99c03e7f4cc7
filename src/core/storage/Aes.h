#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/storage/ICrypter.h"
#include "platform/crypto/Bytes.h"

namespace vornhald::storage {

// The cipher of the secure preferences: AES-256-CBC with PKCS#7 padding, key and IV derived
// from the password by SHA-256 and PBKDF2-HMAC-SHA1, the result as Base64. The IV is derived,
// not random, so the same text always gives the same stored value; the stored format has no
// authentication code, so it hides values but cannot prove they were not replaced.
//
// Every call derives the key again; nothing is kept between calls.
class Aes : public ICrypter {
public:
    struct AesConfig {
        AesConfig(std::string password, std::vector<std::uint8_t> salt, std::int32_t iterations);

        std::string password;
        std::vector<std::uint8_t> salt;
        std::int32_t iterations;
    };

    explicit Aes(AesConfig config);

    std::string Encrypt(std::string_view input) const override;
    // Raises crypto::CryptoError for text that is not Base64, not whole cipher blocks, or
    // whose padding does not check out (another password, salt or iteration count).
    std::string Decrypt(std::string_view input) const override;

    static std::string Encrypt(std::string_view input, std::string_view password,
                               crypto::ByteView salt, std::int32_t iterations);
    static std::string Decrypt(std::string_view input, std::string_view password,
                               crypto::ByteView salt, std::int32_t iterations);

    // `password` is the SHA-256 of the text password.
    static crypto::Bytes Encrypt(crypto::ByteView inputBytes, crypto::ByteView password,
                                 crypto::ByteView salt, std::int32_t iterations);
    static crypto::Bytes Decrypt(crypto::ByteView inputBytes, crypto::ByteView password,
                                 crypto::ByteView salt, std::int32_t iterations);

private:
    AesConfig _config;
};

}  // namespace vornhald::storage
