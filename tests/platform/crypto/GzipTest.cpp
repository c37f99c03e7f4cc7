/*
 * Tests gzip compression and decompression, and the CRC-32 that the format uses. Reading is
 * checked against bytes from the gzip tool, writing against the header and trailer fields, and
 * both together by round trips. Joined members must decompress to one text, while damaged,
 * shortened or extended streams must raise CryptoError.
 */
#include "platform/crypto/Gzip.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/Crc32.h"
#include "platform/crypto/CryptoError.h"

namespace {

// `printf 'Library document\n' | gzip -9 -n`.
const crypto::Bytes kFromGzipTool{0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03,
                                  0xf3, 0xc9, 0x4c, 0x2a, 0x4a, 0x2c, 0xaa, 0x54, 0x48, 0xc9,
                                  0x4f, 0x2e, 0xcd, 0x4d, 0xcd, 0x2b, 0xe1, 0x02, 0x00, 0x73,
                                  0x20, 0x74, 0xb8, 0x11, 0x00, 0x00, 0x00};

crypto::Bytes Text(const std::string& text) { return crypto::Bytes(text.begin(), text.end()); }

// Reads four bytes with the lowest first, as the gzip trailer stores its numbers. The top byte is
// cast before the shift because a value of 128 or more moved up by 24 would not fit in a signed
// int.
std::uint32_t LittleEndianAt(const crypto::Bytes& bytes, std::size_t offset) {
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
           static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

// A fixed seed gives the same noise on every run, so packed sizes and the offsets damaged below
// stay repeatable. The bytes come from the middle of the state, as the low bits of such a
// generator repeat quickly.
crypto::Bytes Samples(std::size_t length) {
    crypto::Bytes bytes(length);
    std::uint32_t state = 12345;
    for (auto& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(state >> 16);
    }
    return bytes;
}

TEST(Gzip, ReadsWhatTheGzipToolWrites) {
    EXPECT_EQ(crypto::GzipDecompress(kFromGzipTool), Text("Library document\n"));
}

TEST(Gzip, WritesTheGzipFileFormat) {
    const auto data = Text("Library document\n");
    const auto packed = crypto::GzipCompress(data);
    // A gzip member has at least a 10-byte header and an 8-byte trailer. Asserting this also keeps
    // the offsets counted back from the end from wrapping below zero.
    ASSERT_GE(packed.size(), 18u);
    // Magic number and the deflate method; the trailer holds the CRC-32 and the length.
    EXPECT_EQ(packed[0], 0x1f);
    EXPECT_EQ(packed[1], 0x8b);
    EXPECT_EQ(packed[2], 0x08);
    EXPECT_EQ(LittleEndianAt(packed, packed.size() - 8), crypto::Crc32(data));
    // The length field counts the uncompressed data, 17 bytes here, not the packed size.
    EXPECT_EQ(LittleEndianAt(packed, packed.size() - 4), data.size());
}

TEST(Gzip, RoundTripsEmptySmallAndLargeData) {
    const crypto::Bytes cases[] = {
        {},
        Text("a"),
        crypto::Bytes(300000, 'x'),  // compresses far beyond one output chunk
        Samples(200000),             // barely compresses
    };
    for (const auto& data : cases) {
        EXPECT_EQ(crypto::GzipDecompress(crypto::GzipCompress(data)), data) << data.size();
    }
}

TEST(Gzip, ReadsConcatenatedMembers) {
    // The format allows several members in a row; stopping after the first would silently lose
    // "second".
    auto joined = crypto::GzipCompress(std::string_view("first,"));
    const auto second = crypto::GzipCompress(std::string_view("second"));
    joined.insert(joined.end(), second.begin(), second.end());
    EXPECT_EQ(crypto::GzipDecompress(joined), Text("first,second"));
}

TEST(Gzip, CorruptOrTruncatedStreamsRaise) {
    const auto packed = crypto::GzipCompress(Samples(5000));
    // Changes a single bit, the smallest damage that still has to be noticed.
    const auto flipped = [&](std::size_t offset) {
        auto bytes = packed;
        bytes[offset] ^= 0x40;
        return bytes;
    };
    const auto cut = [&](std::size_t length) {
        return crypto::Bytes(packed.begin(), packed.begin() + length);
    };
    // Unlike a joined second member, a lone 'x' does not begin a gzip header, so it must not be
    // ignored.
    auto trailing = packed;
    trailing.push_back('x');
    // The offsets count from the end, where the trailer lies: size - 6 falls in the checksum, at
    // size - 8 to size - 5, and size - 2 in the length field after it. Cutting one byte leaves the
    // compressed data whole and shortens only the trailer.
    const struct {
        const char* name;
        crypto::Bytes data;
    } cases[] = {
        {"empty", {}},
        {"not gzip", Text("Library document\n")},
        {"bad magic", flipped(0)},
        {"damaged body", flipped(packed.size() / 2)},
        {"damaged checksum", flipped(packed.size() - 6)},
        {"damaged length", flipped(packed.size() - 2)},
        {"header only", cut(10)},
        {"half", cut(packed.size() / 2)},
        {"without last byte", cut(packed.size() - 1)},
        {"trailing garbage", trailing},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(crypto::GzipDecompress(c.data), crypto::CryptoError) << c.name;
    }
}

TEST(Crc32, MatchesTheCheckValue) {
    // The usual check input for CRC-32, tried both as text and as bytes so that the overloads
    // agree.
    EXPECT_EQ(crypto::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(crypto::Crc32(""), 0u);
    EXPECT_EQ(crypto::Crc32(Text("123456789")), 0xCBF43926u);
}

}  // namespace
