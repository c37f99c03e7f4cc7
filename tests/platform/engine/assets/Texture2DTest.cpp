/*
 * Tests pixel storage, image decoding and size checks of textures. Gradient supplies a picture
 * whose pixels differ by column and row, which is encoded to PNG and decoded again for comparison.
 * A JPEG is made in memory with stb, and broken input is used to see that a failed load changes
 * nothing.
 */
#include "platform/engine/assets/Texture2D.h"

#include "platform/engine/assets/PngEncoder.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

using engine::Color;
using engine::Texture2D;

// Red carries the column and green the row, so pixel (4, 2) gets 4/255 and 2/255. A flipped or
// transposed picture would therefore not compare equal.
std::shared_ptr<Texture2D> Gradient(int width, int height) {
    auto texture = engine::Object::Make<Texture2D>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            texture->SetPixel(x, y, Color(x / 255.0f, y / 255.0f, 0.5f, 1.0f));
        }
    }
    return texture;
}

TEST(Texture2DTest, PngRoundTripKeepsPixelsAndRowOrder) {
    auto texture = Gradient(5, 3);
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    // The size of 0 by 0 does not matter, since LoadImage resizes the texture to the decoded
    // picture.
    auto decoded = engine::Object::Make<Texture2D>(0, 0);
    ASSERT_TRUE(decoded->LoadImage(png));
    EXPECT_EQ(decoded->width(), 5);
    EXPECT_EQ(decoded->height(), 3);
    EXPECT_EQ(decoded->GetRawTextureData(), texture->GetRawTextureData());
}

TEST(Texture2DTest, JpegDecodes) {
    std::vector<std::uint8_t> rgb(8 * 8 * 3, 200);
    std::vector<std::uint8_t> jpeg;
    // The writer may hand over its output in several pieces, so the callback appends to the
    // vector.
    stbi_write_jpg_to_func(
        [](void* out, void* data, int size) {
            auto* bytes = static_cast<std::vector<std::uint8_t>*>(out);
            bytes->insert(bytes->end(), static_cast<std::uint8_t*>(data),
                          static_cast<std::uint8_t*>(data) + size);
        },
        &jpeg, 8, 8, 3, rgb.data(), 95);
    auto texture = engine::Object::Make<Texture2D>(0, 0);
    ASSERT_TRUE(texture->LoadImage(jpeg));
    EXPECT_EQ(texture->width(), 8);
    // JPEG is lossy: 0.02 allows about 5 steps of 255 around 200.
    EXPECT_NEAR(texture->GetPixel(4, 4).r, 200 / 255.0f, 0.02f);
    // The source has three channels, so the decoder has to fill in full alpha.
    EXPECT_FLOAT_EQ(texture->GetPixel(4, 4).a, 1.0f);
}

TEST(Texture2DTest, GarbageLeavesTheTextureAlone) {
    auto texture = Gradient(2, 2);
    // This is a copy, so it still holds the old bytes if a load alters the texture.
    const auto before = texture->GetRawTextureData();
    EXPECT_FALSE(texture->LoadImage(std::string("not an image")));
    EXPECT_FALSE(texture->LoadImage(std::string()));
    EXPECT_EQ(texture->GetRawTextureData(), before);
}

TEST(Texture2DTest, PixelsAreCheckedForSize) {
    auto texture = engine::Object::Make<Texture2D>(2, 2);
    // A 2 by 2 texture takes 4 colors or 16 raw bytes; 3 and 15 are each one short.
    EXPECT_THROW(texture->SetPixels(std::vector<Color>(3)), std::invalid_argument);
    EXPECT_THROW(texture->LoadRawTextureData(std::vector<std::uint8_t>(15)), std::invalid_argument);
    texture->SetPixels(std::vector<Color>(4, Color::green()));
    EXPECT_EQ(texture->GetPixels().at(3), Color::green());
    // Outside coordinates read the nearest pixel and writes there do nothing.
    texture->SetPixel(5, 5, Color::red());
    // (5, 5) is clamped to (1, 1), which is still green because the write was dropped.
    EXPECT_EQ(texture->GetPixel(5, 5), Color::green());
    EXPECT_THROW(engine::PngEncoder::Encode(2, 2, std::vector<std::uint8_t>(3)),
                 std::invalid_argument);
}

}  // namespace
