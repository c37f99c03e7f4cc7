#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class RenderTexture;

// Pictures of the screen, at the screen's size. The cameras without a target texture draw
// first, lowest depth first (the first clears to its background colour; opaque black without
// any), then the screen-space overlay canvases, all as one list of draws.
//
// The presented screen is one picture kept from frame to frame (a retained rasteriser over one
// texture): each PresentFrame redraws only the boxes where the frame's draws differ from the
// last one's, to the same bytes as drawing the whole frame. Headless, nothing draws the screen
// every frame: screenshots draw it when asked, through the same kept picture.
class ScreenCapture {
public:
    // The frame drawn whole into a new texture.
    static std::shared_ptr<RenderTexture> RenderFrame();
    // The kept picture brought up to the current frame; a new screen size starts it afresh.
    // Valid until the next call.
    static const RenderTexture& PresentFrame();
    // The pixels the last PresentFrame drew, added up over its draws (0 when nothing changed).
    static std::int64_t lastPresentedArea();
    // The current frame (through the kept picture) as a PNG.
    static std::vector<std::uint8_t> CaptureAsPNG();
    // Writes the frame as a PNG: into a temporary file beside `path`, renamed over it once
    // whole. Throws std::runtime_error naming the path when it cannot be written.
    static void CaptureScreenshot(const std::filesystem::path& path);
};

}  // namespace engine
