/*
 * Checks that the cipher for stored text gives the same Base64 for the same password, salt and
 * iteration count, reads it back, and throws CryptoError for input it cannot decrypt. Key and IV
 * both come from those three settings, so the fixed strings pin the stored format. A change that
 * breaks them would also make text stored earlier unreadable.
 */
#include "core/storage/Aes.h"

#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Encoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vornhald::storage {
namespace {

constexpr const char* kPassword = "3f7a091ed72740c0288f292f365e4f65";
const std::vector<std::uint8_t> kSalt = {0x4b, 0x65, 0x73, 0x74, 0x72, 0x75, 0x6e, 0x65};
constexpr std::int32_t kIterations = 4;

// The defaults let a case change one setting and keep the others, so a refusal can be put down to
// that setting.
Aes MakeAes(std::string password = kPassword, std::vector<std::uint8_t> salt = kSalt,
            std::int32_t iterations = kIterations) {
    return Aes(Aes::AesConfig(std::move(password), std::move(salt), iterations));
}

// Computed apart from this code: SHA-256 of the password, PBKDF2-HMAC-SHA1 of 48 bytes
// (Python's hashlib), then `openssl enc -aes-256-cbc -K <first 32> -iv <last 16> -base64 -A`.
TEST(AesTest, MatchesTheStoredFormatByteForByte) {
    struct Case {
        const char* plain;
        const char* stored;
    };
    const Case cases[] = {
        {"{\"gold\":120,\"name\":\"\xC3\x85sa\"}", "a8hi0soc5xTb2TtqptMZV6Sk8Aqb9ZQQdT60IahT3TQ="},
        // The empty text is one whole block of padding.
        {"", "UR+pmphklvGr0/DFkMUcIA=="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        const Aes aes = MakeAes();
        EXPECT_EQ(aes.Encrypt(c.plain), c.stored);
        // A second object with the same settings must give the same text, so nothing may depend on
        // earlier calls.
        EXPECT_EQ(MakeAes().Encrypt(c.plain), c.stored) << "the IV is derived, not random";
        EXPECT_EQ(aes.Decrypt(c.stored), c.plain);

        // The string form hashes the password itself. The byte form expects the hash and returns
        // raw cipher bytes, hence the Base64 step before comparing.
        const auto hashed = crypto::Sha256(std::string_view(kPassword));
        const auto bytes = Aes::Encrypt(crypto::AsBytes(c.plain), hashed, kSalt, kIterations);
        EXPECT_EQ(crypto::Base64Encode(bytes), c.stored) << "the byte form takes the hash";
    }
}

TEST(AesTest, RefusesWhatItCannotHaveWritten) {
    // These 12 bytes pad to one 16-byte block, which is 24 Base64 characters. The first 20 of them
    // decode to 15 bytes, so the shortened case is good Base64 but not a whole block.
    const std::string stored = MakeAes().Encrypt("{\"gold\":120}");
    struct Case {
        const char* what;
        Aes aes;
        std::string input;
    };
    const Case cases[] = {
        {"another password", MakeAes("00000000000000000000000000000000"), stored},
        {"another salt", MakeAes(kPassword, {1, 2, 3, 4, 5, 6, 7, 8}), stored},
        {"another iteration count", MakeAes(kPassword, kSalt, 5), stored},
        {"not Base64", MakeAes(), "not base64!"},
        {"no cipher block", MakeAes(), ""},
        {"not whole blocks", MakeAes(), stored.substr(0, 20)},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(c.aes.Decrypt(c.input), crypto::CryptoError) << c.what;
    }
}

}  // namespace
}  // namespace vornhald::storage
