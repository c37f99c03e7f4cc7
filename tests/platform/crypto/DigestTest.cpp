/*
 * Compares MD5, SHA-256, HMAC-SHA1 and PBKDF2 with published test vectors, so an error in any of
 * them shows up against values computed elsewhere. The two plain hashes are checked both through
 * their hex helpers and as raw bytes. HMAC and PBKDF2 results are turned into hex first, which
 * makes those tests depend on HexEncode as well. The last test covers PBKDF2 parameters that must
 * be refused.
 */
#include "platform/crypto/Digest.h"

#include <gtest/gtest.h>

#include <string>

#include "Hex.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Encoding.h"

namespace {

using cryptotest::FromHex;

// A message and its expected digest in lower-case hex, shared by the MD5 and SHA-256 tests.
struct HashCase {
    std::string message;
    const char* hex;
};

TEST(Digest, Md5MatchesTheRfc1321TestSuite) {
    const HashCase cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
         "0",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    // The hex text and the raw digest come from separate functions, so both are compared. The
    // messages run from empty to 80 characters, which is more than one 64-byte block.
    for (const auto& c : cases) {
        EXPECT_EQ(crypto::Md5Hex(c.message), c.hex) << c.message;
        const auto digest = crypto::Md5(crypto::AsBytes(c.message));
        EXPECT_EQ(crypto::Bytes(digest.begin(), digest.end()), FromHex(c.hex)) << c.message;
    }
}

TEST(Digest, Sha256MatchesTheFips180Examples) {
    // The last message is 56 bytes long. With the mandatory padding byte and the 8-byte length it
    // needs 65 bytes, so the hash has to spill into a second block.
    const HashCase cases[] = {
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(crypto::Sha256Hex(c.message), c.hex) << c.message;
        const auto digest = crypto::Sha256(crypto::AsBytes(c.message));
        EXPECT_EQ(crypto::Bytes(digest.begin(), digest.end()), FromHex(c.hex)) << c.message;
    }
}

TEST(Digest, HmacSha1MatchesRfc2202) {
    struct Case {
        // Keys are bytes rather than text because some cases repeat values that are not printable
        // characters.
        crypto::Bytes key;
        std::string data;
        const char* hex;
    };
    const Case cases[] = {
        {crypto::Bytes(20, 0x0b), "Hi There", "b617318655057264e28bc0b6fb378c8ef146be00"},
        {FromHex("4a656665"), "what do ya want for nothing?",
         "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        // A key longer than the block is hashed first.
        {crypto::Bytes(80, 0xaa), "Test Using Larger Than Block-Size Key - Hash Key First",
         "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
    };
    for (const auto& c : cases) {
        const auto mac = crypto::HmacSha1(c.key, crypto::AsBytes(c.data));
        EXPECT_EQ(crypto::HexEncode(mac), c.hex) << c.data;
    }
    // The overload that takes text must agree with the byte version, so the expected code is the
    // one from the second case.
    EXPECT_EQ(crypto::HexEncode(crypto::HmacSha1("Jefe", "what do ya want for nothing?")),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
}

TEST(Digest, Pbkdf2HmacSha1MatchesRfc6070) {
    struct Case {
        std::string password;
        std::string salt;
        int iterations;
        std::size_t length;
        const char* hex;
    };
    using namespace std::string_literals;
    // A length of 25 exceeds the 20 bytes of one SHA-1 result, so a second block is derived and
    // cut short; 16 cuts the first one. The last case needs the s suffix: it keeps the zero bytes
    // inside password and salt, where a plain literal would end at the first of them.
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {"pass\0word"s, "sa\0lt"s, 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& c : cases) {
        const auto key =
            crypto::Pbkdf2HmacSha1(c.password, crypto::AsBytes(c.salt), c.iterations, c.length);
        EXPECT_EQ(crypto::HexEncode(key), c.hex) << c.password << " / " << c.iterations;
    }
}

TEST(Digest, Pbkdf2RefusesEmptyWork) {
    const auto salt = FromHex("0102030405060708");
    // Salt and password stay valid throughout. Zero and negative iteration counts and a zero key
    // length must raise, so a caller cannot receive an empty or underived key.
    EXPECT_THROW(crypto::Pbkdf2HmacSha1("p", salt, 0, 16), crypto::CryptoError);
    EXPECT_THROW(crypto::Pbkdf2HmacSha1("p", salt, -1, 16), crypto::CryptoError);
    EXPECT_THROW(crypto::Pbkdf2HmacSha1("p", salt, 1, 0), crypto::CryptoError);
}

}  // namespace
