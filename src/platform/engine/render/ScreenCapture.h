#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class RenderTexture;

// Pictures of the screen. Headless, nothing draws the screen every frame: a capture draws the
// current frame when asked, at the screen's size. The cameras without a target texture draw
// first, lowest depth first (the first clears to its background colour; opaque black without
// any), then the screen-space overlay canvases.
class ScreenCapture {
public:
    static std::shared_ptr<RenderTexture> RenderFrame();
    static std::vector<std::uint8_t> CaptureAsPNG();
    // Writes the frame as a PNG: into a temporary file beside `path`, renamed over it once
    // whole. Throws std::runtime_error naming the path when it cannot be written.
    static void CaptureScreenshot(const std::filesystem::path& path);
};

}  // namespace engine
