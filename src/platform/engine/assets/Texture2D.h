#pragma once

#include "platform/engine/core/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class TextureWrapMode : std::int32_t { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

// An RGBA32 picture in memory. Pixel (0, 0) is the lower left corner and rows go upwards, as the
// game's pixel arithmetic expects; decoding and PNG encoding flip the rows of the image files,
// whose first row is the top one. Draws sample the pixels as they are, so Apply only counts
// uploads.
class Texture2D : public Object {
public:
    Texture2D(int width, int height);
    ~Texture2D() override;

    int width() const { return width_; }
    int height() const { return height_; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

    // Decodes a PNG or JPEG into this texture, which takes the picture's size. False (and the
    // texture unchanged) when the bytes are no picture that the decoder knows.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    bool LoadImage(const std::string& bytes);
    // A PNG of the pixels (RGBA, 8 bits per channel).
    std::vector<std::uint8_t> EncodeToPNG() const;
    // A JPEG of the pixels (the alpha channel dropped); `quality` 1 to 100.
    std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;

    // Out-of-range coordinates are clamped, as with the clamp wrap mode.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Row by row from the bottom, width() * height() colours.
    std::vector<Color> GetPixels() const;
    // Throws std::invalid_argument unless there are width() * height() colours.
    void SetPixels(const std::vector<Color>& colors);

    // RGBA bytes, row by row from the bottom.
    const std::vector<std::uint8_t>& GetRawTextureData() const { return pixels_; }
    // Throws std::invalid_argument unless there are width() * height() * 4 bytes.
    void LoadRawTextureData(std::vector<std::uint8_t> rgba);
    // New size, contents cleared to transparent black. Throws for a negative size.
    void Reinitialize(int width, int height);

    // Copies the `source` pixels of the active render target here at (destX, destY): see
    // RenderTexture::ReadPixels.
    void ReadPixels(const Rect& source, int destX, int destY);

    void Apply() { ++applyCount_; }
    int applyCount() const { return applyCount_; }

    // Changes with every change of the pixels, and no two textures share one (of either kind):
    // what lets a drawer that keeps its last frame tell that a picture changed in place.
    std::uint64_t contentVersion() const { return contentVersion_; }
    static std::uint64_t NextContentVersion();

private:
    std::size_t IndexOf(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    std::vector<std::uint8_t> pixels_;
    int applyCount_ = 0;
    std::uint64_t contentVersion_ = NextContentVersion();
};

}  // namespace engine
