/*
 * Builds small KTX 2.0 files in memory and checks what the loader makes of them. MakeKtx lays out
 * header, level index, optional orientation entry and pixels; Load hands the bytes over and runs
 * the one frame the operation needs to finish. Good files must yield size, pixels and orientation
 * flags, and bad ones an error text with no texture.
 */
#include "platform/engine/KtxLoader.h"

#include "platform/engine/KtxLoadOperation.h"
#include "platform/engine/Texture2D.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>

namespace {

using engine::KtxLoader;

void PutU32(std::string& out, std::uint32_t value) {
    // Least significant byte first, whatever the host's byte order: 0x01020304 is written as 04 03
    // 02 01.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
void PutU64(std::string& out, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A KTX 2.0 file of one RGBA8 level, as our tools write them.
std::string MakeKtx(std::uint32_t width, std::uint32_t height, const std::string& orientation,
                    bool zlib, std::uint32_t format = 37) {
    // Pixel i is (i, 2, 3, 255), so the first byte of each pixel tells its position.
    std::string pixels;
    for (std::uint32_t i = 0; i < width * height; ++i)
        pixels += std::string{char(i), 2, 3, char(255)};
    std::string level = pixels;
    if (zlib) {
        // compressBound gives the worst-case size for the buffer. compress then replaces size with
        // the bytes really used, and the resize cuts off the rest.
        uLongf size = compressBound(static_cast<uLong>(pixels.size()));
        level.assign(size, '\0');
        compress(reinterpret_cast<Bytef*>(level.data()), &size,
                 reinterpret_cast<const Bytef*>(pixels.data()), static_cast<uLong>(pixels.size()));
        level.resize(size);
    }
    std::string kvd;
    if (!orientation.empty()) {
        // The stored length covers key, value and both terminating zeros but not the padding. For
        // "rd" that is 14 + 1 + 2 + 1 = 18; with the 4-byte length this makes 22, padded to 24.
        const std::string entry = std::string("KTXorientation") + '\0' + orientation + '\0';
        PutU32(kvd, static_cast<std::uint32_t>(entry.size()));
        kvd += entry;
        while (kvd.size() % 4 != 0) kvd.push_back('\0');
    }
    // The 80-byte header is followed by 24 bytes of index for the single level. The key data thus
    // starts at 104, and the pixels at 128 with an orientation or at 104 without.
    const std::uint32_t kvdOffset = 80 + 24;
    const std::uint64_t levelOffset = kvdOffset + kvd.size();

    // The explicit length of 12 takes the whole file identifier.
    std::string out("\xABKTX 20\xBB\r\n\x1A\n", 12);
    for (std::uint32_t value : {format, 1u, width, height, 0u, 0u, 1u, 1u, zlib ? 3u : 0u})
        PutU32(out, value);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, kvd.empty() ? 0 : kvdOffset);
    PutU32(out, static_cast<std::uint32_t>(kvd.size()));
    PutU64(out, 0);
    PutU64(out, 0);
    // The level index holds the offset, the stored size and the uncompressed size; the last two
    // differ only when zlib is used.
    PutU64(out, levelOffset);
    PutU64(out, level.size());
    PutU64(out, pixels.size());
    out += kvd;
    out += level;
    return out;
}

class KtxLoaderTest : public testsupport::EngineTest {
protected:
    std::shared_ptr<engine::KtxLoadOperation> Load(std::string bytes) {
        auto operation =
            KtxLoader::LoadFromBytes(std::make_shared<const std::string>(std::move(bytes)));
        // Loading must not complete inside the call, even though the bytes are already in memory.
        EXPECT_FALSE(operation->isDone());
        RunFrames(1);
        EXPECT_TRUE(operation->isDone());
        return operation;
    }
};

TEST_F(KtxLoaderTest, ReadsTheTextureAndItsOrientation) {
    struct Case {
        const char* orientation;
        bool zlib;
        int flags;
    };
    const Case cases[] = {
        {"rd", false, 0},
        {"ru", false, KtxLoader::kYUp},
        {"ld", true, KtxLoader::kXLeft},
        {"lu", true, KtxLoader::kXLeft | KtxLoader::kYUp},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        auto operation = Load(MakeKtx(3, 2, c.orientation, c.zlib));
        ASSERT_NE(operation->texture(), nullptr) << operation->error();
        EXPECT_EQ(operation->texture()->width(), 3);
        EXPECT_EQ(operation->texture()->height(), 2);
        EXPECT_EQ(operation->orientation(), c.flags);
        // Byte 4 is the first byte of pixel 1. A vertical flip would put pixel 4 there, so "ru"
        // also shows that orientation is reported and not applied to the rows.
        EXPECT_EQ(operation->texture()->GetRawTextureData()[4], 1);
    }
}

TEST_F(KtxLoaderTest, AnythingElseGivesNoTexture) {
    std::string cut = MakeKtx(4, 4, "rd", false);
    // Leaves 54 of the 64 pixel bytes, while the level index still claims all 64.
    cut.resize(cut.size() - 10);
    const std::string cases[] = {"", "not ktx at all", MakeKtx(2, 2, "rd", false, 131), cut};
    for (const std::string& bytes : cases) {
        auto operation = Load(bytes);
        EXPECT_EQ(operation->texture(), nullptr);
        EXPECT_FALSE(operation->error().empty());
    }
}

}  // namespace
