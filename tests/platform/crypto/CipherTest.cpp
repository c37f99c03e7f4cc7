/*
 * Tests AES-256-CBC encryption and decryption against published vectors, then by round trips and
 * by input that must be refused. The published vectors carry no padding while the functions add
 * and remove it, so the tests treat the final block separately. Failures are expected as
 * CryptoError and never as an empty or partial result. A short check of the random byte source
 * closes the file.
 */
#include "platform/crypto/Cipher.h"

#include <gtest/gtest.h>

#include <string>

#include "Hex.h"
#include "platform/crypto/CryptoError.h"

namespace {

using cryptotest::FromHex;

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt) and F.2.6 (CBC-AES256.Decrypt).
const crypto::Bytes kKey =
    FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const crypto::Bytes kIv = FromHex("000102030405060708090a0b0c0d0e0f");
const crypto::Bytes kPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const crypto::Bytes kCipher = FromHex(
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");

// Gives repeatable bytes of any length: 1, 8, 15 and so on, wrapping at 256, so index 36 holds 253
// and index 37 holds 4.
crypto::Bytes Sequence(std::size_t length) {
    crypto::Bytes bytes(length);
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return bytes;
}

TEST(Aes256Cbc, EncryptsTheNistBlocksAndAppendsAPaddingBlock) {
    const auto cipher = crypto::Aes256CbcEncrypt(kKey, kIv, kPlain);
    // The 64 plain bytes already fill four blocks, and padding still adds a whole one, giving 80.
    // Without it the decryptor could not tell padding from data.
    ASSERT_EQ(cipher.size(), kCipher.size() + 16);
    EXPECT_EQ(crypto::Bytes(cipher.begin(), cipher.begin() + 64), kCipher);
}

TEST(Aes256Cbc, DecryptsTheNistBlocksFollowedByTheirPaddingBlock) {
    // The padding block is the published cipher text's continuation: 16 bytes of 0x10 chained
    // onto the last published block.
    const auto padded = crypto::Aes256CbcEncrypt(kKey, kIv, kPlain);
    crypto::Bytes cipher = kCipher;
    cipher.insert(cipher.end(), padded.end() - 16, padded.end());
    EXPECT_EQ(crypto::Aes256CbcDecrypt(kKey, kIv, cipher), kPlain);
}

TEST(Aes256Cbc, RoundTripsEveryLengthAroundTheBlockSize) {
    for (const std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 1000u}) {
        const auto plain = Sequence(length);
        const auto cipher = crypto::Aes256CbcEncrypt(kKey, kIv, plain);
        // Padding always adds 1 to 16 bytes: 15 bytes become 16, 16 become 32 and 1000 become
        // 1008.
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(crypto::Aes256CbcDecrypt(kKey, kIv, cipher), plain) << length;
    }
}

TEST(Aes256Cbc, RefusesBadKeyAndIvLengths) {
    struct Case {
        std::size_t key;
        std::size_t iv;
    };
    // Each case has just one wrong length, so one check cannot hide the absence of the other. A
    // 16-byte key suits AES-128 but is refused here.
    const Case cases[] = {{0, 16}, {16, 16}, {31, 16}, {33, 16}, {32, 0}, {32, 15}, {32, 17}};
    // Made with the proper key and IV, so that the decryption below can only be refused for the
    // lengths under test.
    const auto cipher = crypto::Aes256CbcEncrypt(kKey, kIv, kPlain);
    for (const auto& c : cases) {
        const auto key = Sequence(c.key);
        const auto iv = Sequence(c.iv);
        EXPECT_THROW(crypto::Aes256CbcEncrypt(key, iv, kPlain), crypto::CryptoError)
            << c.key << "/" << c.iv;
        EXPECT_THROW(crypto::Aes256CbcDecrypt(key, iv, cipher), crypto::CryptoError)
            << c.key << "/" << c.iv;
    }
}

TEST(Aes256Cbc, RefusesCipherTextThatIsNotWholeBlocks) {
    // Zero is in the list because even empty plain text encrypts to one full block.
    for (const std::size_t length : {0u, 1u, 15u, 17u, 33u}) {
        EXPECT_THROW(crypto::Aes256CbcDecrypt(kKey, kIv, Sequence(length)), crypto::CryptoError)
            << length;
    }
}

TEST(Aes256Cbc, WrongKeyOrDamagedDataRaisesInsteadOfReturningGarbage) {
    const std::string text = R"({"level":12,"coins":340})";
    const crypto::Bytes plain(text.begin(), text.end());
    const auto cipher = crypto::Aes256CbcEncrypt(kKey, kIv, plain);

    // This key pair is known to leave invalid padding; any wrong key may, rarely, not.
    auto wrongKey = kKey;
    wrongKey[0] ^= 0x01;
    auto damaged = cipher;
    // CBC decryption scrambles the whole block whose cipher text changed. The 24-byte text takes
    // two blocks and this is the last one, which holds the padding. Key, IV and text are fixed, so
    // the outcome is the same on every run.
    damaged.back() ^= 0x01;

    for (const auto& [key, data] : {std::pair{wrongKey, cipher}, std::pair{kKey, damaged}}) {
        try {
            crypto::Aes256CbcDecrypt(key, kIv, data);
            ADD_FAILURE() << "decryption succeeded";
        } catch (const crypto::CryptoError& error) {
            // The message must mention the padding, so a refusal for some other reason, such as a
            // length, does not pass.
            EXPECT_NE(std::string(error.what()).find("padding"), std::string::npos) << error.what();
        }
    }
}

TEST(RandomBytes, GivesTheRequestedNumberOfFreshBytes) {
    EXPECT_TRUE(crypto::RandomBytes(0).empty());
    const auto first = crypto::RandomBytes(32);
    const auto second = crypto::RandomBytes(32);
    EXPECT_EQ(first.size(), 32u);
    // Equal draws of 256 bits would mean a broken generator, not bad luck.
    EXPECT_NE(first, second);
}

}  // namespace
