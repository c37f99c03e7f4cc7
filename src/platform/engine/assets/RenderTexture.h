#pragma once

#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/math/Color.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct Rect;
class Texture2D;

enum class RenderTextureFormat { Default = 0, ARGB32 = 1, Depth = 2, RGB565 = 3 };

// An off-screen picture that cameras render into: RGBA pixels (8 bits per channel, rows from
// the bottom) that a render clears to the camera's background colour and draws into.
//
// Temporary textures come from a pool: GetTemporary hands out a free one of the same size,
// depth and format or makes one; ReleaseTemporary gives it back for reuse.
class RenderTexture : public Object {
public:
    // Sizes below 1 are raised to 1.
    RenderTexture(int width, int height, int depth,
                  RenderTextureFormat format = RenderTextureFormat::Default);

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }

    // The pixel storage exists from Create (or the first render) until Release.
    bool Create();
    void Release();
    bool IsCreated() const { return created_; }

    // Fills every pixel (a camera's clear).
    void Clear(Color color);
    Color GetPixel(int x, int y) const;
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // The pixels for drawing, created when they do not exist yet; each call counts as a change
    // of the contents.
    std::uint8_t* MutablePixels();
    // As Texture2D::contentVersion.
    std::uint64_t contentVersion() const { return contentVersion_; }

    static std::shared_ptr<RenderTexture> GetTemporary(
        int width, int height, int depth = 0,
        RenderTextureFormat format = RenderTextureFormat::Default);
    // Logs an error for a texture that is not a handed-out temporary one.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Temporary textures waiting in the pool for reuse.
    static std::size_t freeTemporaryCount();
    static bool IsFreeTemporary(const RenderTexture* texture);

    // Copies the `source` pixels of the active render texture into `into` at (destX, destY),
    // as a screen capture does; pixels outside either picture are skipped. Without an active
    // texture the screen is read: the screen source draws the current frame (black without
    // one).
    static void ReadPixels(Texture2D& into, const Rect& source, int destX, int destY);

    // What draws the screen for reads without an active texture; the render module registers
    // it with the engine's components, once per process.
    using ScreenSource = std::shared_ptr<RenderTexture> (*)();
    static void SetScreenSource(ScreenSource source);

    // The target that reads (Texture2D::ReadPixels) and renders without a camera target use.
    static std::shared_ptr<RenderTexture> active();
    static void SetActive(std::shared_ptr<RenderTexture> texture);

    // Forgets the pool of temporary textures and the active one for the whole process, as at
    // its start. Textures still held elsewhere stay whole.
    static void ResetClassState();

private:
    int width_;
    int height_;
    int depth_;
    RenderTextureFormat format_;
    bool created_ = false;
    bool temporary_ = false;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t contentVersion_ = Texture2D::NextContentVersion();
};

}  // namespace engine
