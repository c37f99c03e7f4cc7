/*
 * Tests Base64 in both directions and hex encoding. Decoding is strict: besides rejecting
 * malformed text, it accepts only the exact spelling that the encoder would produce, so encoded
 * strings can be compared as text. Refusals are expected as CryptoError.
 */
#include "platform/crypto/Encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/CryptoError.h"

namespace {

TEST(Base64, MatchesTheRfc4648Vectors) {
    struct Case {
        std::string plain;
        std::string encoded;
    };
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        // Both characters beyond the letters and digits, and a zero byte.
        {std::string("\xfb\xff\x00", 3), "+/8A"},
    };
    // In the last case the bits of fb ff 00 split into 62, 63, 60 and 0, which are written "+/8A".
    for (const auto& c : cases) {
        EXPECT_EQ(crypto::Base64Encode(c.plain), c.encoded) << c.plain;
        const auto decoded = crypto::Base64Decode(c.encoded);
        EXPECT_EQ(std::string(decoded.begin(), decoded.end()), c.plain) << c.encoded;
    }
}

TEST(Base64, RoundTripsLongBinaryData) {
    crypto::Bytes data(100000);
    // The factor 31 is odd, so the bytes run through all 256 values before they repeat.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 31);
    const auto text = crypto::Base64Encode(data);
    // Some encoders break long output into lines; this one must not, as the decoder refuses line
    // breaks.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(crypto::Base64Decode(text), data);
}

TEST(Base64, InvalidTextRaises) {
    // Covers missing or misplaced padding, text after the padding, white space and the '-' and '_'
    // of the URL alphabet.
    const char* cases[] = {
        "Zg",        "Zg=",    "Zm9vY", "Z===", "====", "=Zm9",         "Z=g=",        "Zg==Zg==",
        "Zm9v YmFy", "Zm9v\n", " Zm9v", "Zm-v", "Zm_v", "Zm9vYmFy====", "player data",
    };
    for (const char* text : cases) {
        EXPECT_THROW(crypto::Base64Decode(text), crypto::CryptoError) << text;
    }
}

TEST(Base64, RefusesOtherSpellingsOfTheSameBytes) {
    // The last digit before padding carries bits beyond the data; only the encoder's zero bits
    // are accepted, so each byte string has one spelling.
    struct Case {
        const char* canonical;
        const char* other;
    };
    // One byte takes two digits, which hold 12 bits, so the last four must be zero. In "Zg==" the
    // g stands for 100000 and passes; the h in "Zh==" is 100001 and sets a spare bit.
    const Case cases[] = {
        {"aGVsbG8=", "aGVsbG7="}, {"aGVsbG8=", "aGVsbG9="}, {"Zm8=", "Zm9="}, {"Zg==", "Zh=="},
        {"Zg==", "Zv=="},         {"QQ==", "QR=="},         {"AA==", "A/=="}, {"AAA=", "AAB="},
    };
    for (const auto& c : cases) {
        EXPECT_NO_THROW(crypto::Base64Decode(c.canonical)) << c.canonical;
        EXPECT_THROW(crypto::Base64Decode(c.other), crypto::CryptoError) << c.other;
    }
}

TEST(HexEncode, WritesTwoLowerCaseDigitsPerByte) {
    // 0x00 and 0x0f show that small values keep their leading zero.
    const crypto::Bytes data{0x00, 0x0f, 0xa0, 0xff};
    EXPECT_EQ(crypto::HexEncode(data), "000fa0ff");
    EXPECT_EQ(crypto::HexEncode(crypto::Bytes{}), "");
}

}  // namespace
