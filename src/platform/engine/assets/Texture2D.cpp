/*
 * Holds RGBA bytes with the bottom row first, converting colours to bytes and flipping the rows of
 * image files, which start at the top. The size and pixels_ change together, so that pixels_ has
 * width * height * 4 bytes; the bulk setters refuse any other length. Changes take a new number
 * from one counter shared with RenderTexture. The stb_image implementation is compiled into this
 * unit, limited to PNG and JPEG from memory.
 */
#include "platform/engine/assets/Texture2D.h"

#include "platform/engine/assets/JpgEncoder.h"
#include "platform/engine/assets/PngEncoder.h"
#include "platform/engine/assets/RenderTexture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// The inverse of ToByte: a byte survives the round trip, as 128 / 255 scales and rounds back to
// 128.
float ToFloat(std::uint8_t channel) { return static_cast<float>(channel) / 255.0f; }

// Image files list the top row first; textures the bottom row.
std::vector<std::uint8_t> FlipRows(std::span<const std::uint8_t> rgba, int width, int height) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> flipped(rgba.size());
    for (int y = 0; y < height; ++y) {
        // Row y moves to height - 1 - y: of three rows, row 0 lands in row 2 and row 1 stays.
        const auto from = rgba.subspan(static_cast<std::size_t>(y) * rowBytes, rowBytes);
        std::copy(from.begin(), from.end(),
                  flipped.begin() + static_cast<std::ptrdiff_t>(
                                        static_cast<std::size_t>(height - 1 - y) * rowBytes));
    }
    return flipped;
}

void RequireSize(int width, int height) {
    // Must run before the casts to size_t, where -1 would turn into a huge count. Zero is allowed
    // and gives a texture without pixels.
    if (width < 0 || height < 0) throw std::invalid_argument("Texture2D: negative size");
}

}  // namespace

std::uint64_t Texture2D::NextContentVersion() {
    // Atomic, so two threads cannot draw the same number; counting starts at 1.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

Texture2D::Texture2D(int width, int height) { Reinitialize(width, height); }

Texture2D::~Texture2D() = default;

void Texture2D::Reinitialize(int width, int height) {
    RequireSize(width, height);
    width_ = width;
    height_ = height;
    // Overwrites old contents too: nothing of the earlier picture survives, even at the same size.
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    contentVersion_ = NextContentVersion();
}

bool Texture2D::LoadImage(const std::string& bytes) {
    return LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    // stb_image takes the length as an int, so a larger buffer has to be turned away before the
    // cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return false;
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA output whatever the file holds; `channels` merely reports the
    // file's own count.
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                             &height, &channels, 4);
    // No member has changed yet, so after a failure the texture keeps its old picture, size and
    // version.
    if (decoded == nullptr) return false;
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // FlipRows copies, so the decoder's buffer can be freed right after.
    std::vector<std::uint8_t> pixels = FlipRows(std::span(decoded, size), width, height);
    stbi_image_free(decoded);
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    contentVersion_ = NextContentVersion();
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    return PngEncoder::EncodeBottomUp(width_, height_, pixels_);
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
    return JpgEncoder::EncodeBottomUp(width_, height_, pixels_, quality);
}

std::size_t Texture2D::IndexOf(int x, int y) const {
    // Needs a width and height of at least 1, since clamp is undefined when its upper bound is
    // below the lower. In a texture 4 wide, (1, 2) gives (2 * 4 + 1) * 4 = 36.
    const int cx = std::clamp(x, 0, width_ - 1);
    const int cy = std::clamp(y, 0, height_ - 1);
    return (static_cast<std::size_t>(cy) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(cx)) *
           4;
}

Color Texture2D::GetPixel(int x, int y) const {
    // Keeps an empty texture away from IndexOf.
    if (width_ == 0 || height_ == 0) return Color::clear();
    const std::size_t at = IndexOf(x, y);
    return {ToFloat(pixels_[at]), ToFloat(pixels_[at + 1]), ToFloat(pixels_[at + 2]),
            ToFloat(pixels_[at + 3])};
}

void Texture2D::SetPixel(int x, int y, Color color) {
    // Writes outside are dropped, whereas GetPixel clamps to the edge; clamping here would
    // overwrite border pixels.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t at = IndexOf(x, y);
    pixels_[at] = ToByte(color.r);
    pixels_[at + 1] = ToByte(color.g);
    pixels_[at + 2] = ToByte(color.b);
    pixels_[at + 3] = ToByte(color.a);
    // Taken for each pixel; SetPixels takes one number for the whole picture.
    contentVersion_ = NextContentVersion();
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> colors;
    colors.reserve(pixels_.size() / 4);
    // Walks the storage in order: left to right, bottom row first, the same order SetPixels
    // expects.
    for (std::size_t at = 0; at < pixels_.size(); at += 4) {
        colors.emplace_back(ToFloat(pixels_[at]), ToFloat(pixels_[at + 1]),
                            ToFloat(pixels_[at + 2]), ToFloat(pixels_[at + 3]));
    }
    return colors;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    // Checked before the first write, so a mismatch leaves the picture unchanged. A 2 x 2 texture
    // has 16 bytes and takes 4 colours.
    if (colors.size() * 4 != pixels_.size()) {
        throw std::invalid_argument("Texture2D::SetPixels: the number of colours does not match");
    }
    for (std::size_t i = 0; i < colors.size(); ++i) {
        pixels_[i * 4] = ToByte(colors[i].r);
        pixels_[i * 4 + 1] = ToByte(colors[i].g);
        pixels_[i * 4 + 2] = ToByte(colors[i].b);
        pixels_[i * 4 + 3] = ToByte(colors[i].a);
    }
    contentVersion_ = NextContentVersion();
}

void Texture2D::LoadRawTextureData(std::vector<std::uint8_t> rgba) {
    // The size stays as it is; call Reinitialize first to load data of other dimensions.
    if (rgba.size() != pixels_.size()) {
        throw std::invalid_argument("Texture2D::LoadRawTextureData: the size does not match");
    }
    pixels_ = std::move(rgba);
    contentVersion_ = NextContentVersion();
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    RenderTexture::ReadPixels(*this, source, destX, destY);
    // Counts as a change even when the copied area missed the texture and no pixel was set.
    contentVersion_ = NextContentVersion();
}

}  // namespace engine
