/*
 * Draws the screen's cameras and overlays into a texture and hands it out as a picture, a PNG or a
 * file. DrawScreen composes each frame: RenderFrame gives it a new texture and rasteriser, while
 * PresentFrame gives it the pair held in Kept(). CaptureScreenshot goes through CaptureAsPNG to
 * PresentFrame, so a screenshot also updates the kept picture and what lastPresentedArea reports.
 */
#include "platform/engine/render/ScreenCapture.h"

#include "platform/engine/assets/PngEncoder.h"
#include "platform/engine/assets/RenderTexture.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Rasterizer.h"
#include "platform/engine/render/SceneDrawer.h"
#include "platform/engine/render/Screen.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace engine {

namespace {

// Draws the screen's frame: the cameras' pictures, then the overlays, as one list.
void DrawScreen(Rasterizer& target) {
    std::vector<Camera*> cameras;
    for (Camera* camera : Camera::allCameras()) {
        if (!camera->targetTexture()) cameras.push_back(camera);
    }
    // Cameras of equal depth keep their order from allCameras, so their overlap doesn't change
    // between frames. The sort comes before the clear because the clear takes its colour from the
    // front camera.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    target.Clear(cameras.empty() ? Color::black() : cameras.front()->backgroundColor());
    if (SceneDrawer* drawer = SceneDrawer::registered()) {
        target.BeginList();
        for (const Camera* camera : cameras) drawer->DrawCamera(*camera, target);
        drawer->DrawOverlays(target);
        target.EndList();
    }
    target.Flush();
}

std::shared_ptr<RenderTexture> ScreenTexture() {
    auto frame = Object::Make<RenderTexture>(Screen::width(), Screen::height(), 24);
    frame->SetName("Screen");
    return frame;
}

// The presented screen: its picture and the rasteriser that keeps it (declared after the
// picture, so it goes first).
struct KeptScreen {
    std::shared_ptr<RenderTexture> frame;
    std::unique_ptr<Rasterizer> target;
};

KeptScreen& Kept() {
    static KeptScreen kept;
    return kept;
}

}  // namespace

std::shared_ptr<RenderTexture> ScreenCapture::RenderFrame() {
    std::shared_ptr<RenderTexture> frame = ScreenTexture();
    Rasterizer target(*frame);
    DrawScreen(target);
    return frame;
}

const RenderTexture& ScreenCapture::PresentFrame() {
    KeptScreen& kept = Kept();
    // True on the first call and after the screen's width or height changes.
    if (!kept.frame || kept.frame->width() != Screen::width() ||
        kept.frame->height() != Screen::height()) {
        // The old rasteriser was made over the old texture, so it goes before that texture is
        // replaced.
        kept.target.reset();
        kept.frame = ScreenTexture();
        kept.target = std::make_unique<Rasterizer>(*kept.frame);
        kept.target->SetRetained(true);
    }
    DrawScreen(*kept.target);
    return *kept.frame;
}

std::int64_t ScreenCapture::lastPresentedArea() {
    const KeptScreen& kept = Kept();
    return kept.target ? kept.target->lastDrawnArea() : 0;
}

std::vector<std::uint8_t> ScreenCapture::CaptureAsPNG() {
    const RenderTexture& frame = PresentFrame();
    return PngEncoder::EncodeBottomUp(frame.width(), frame.height(), frame.pixels());
}

void ScreenCapture::CaptureScreenshot(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> png = CaptureAsPNG();
    // The temporary file shares the target's directory: "shots/a.png" is written as
    // "shots/a.png.part" first, so a failed write leaves an existing a.png as it was.
    const std::filesystem::path temporary = path.string() + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
        // Closing writes out what is still buffered, so the check below sees late errors too. A
        // file that never opened fails the same check.
        file.close();
        if (!file) {
            std::error_code ignored;
            // A failed removal is ignored so that the caller gets the error about the screenshot.
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error("can't write the screenshot " + path.string());
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error("can't write the screenshot " + path.string());
    }
}

}  // namespace engine
