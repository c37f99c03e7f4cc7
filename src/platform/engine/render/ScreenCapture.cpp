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

std::shared_ptr<RenderTexture> ScreenCapture::RenderFrame() {
    auto frame = Object::Make<RenderTexture>(Screen::width(), Screen::height(), 24);
    frame->SetName("Screen");
    Rasterizer target(*frame);
    std::vector<Camera*> cameras;
    for (Camera* camera : Camera::allCameras()) {
        if (!camera->targetTexture()) cameras.push_back(camera);
    }
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    target.Clear(cameras.empty() ? Color::black() : cameras.front()->backgroundColor());
    SceneDrawer* drawer = SceneDrawer::registered();
    if (drawer == nullptr) return frame;
    for (const Camera* camera : cameras) drawer->DrawCamera(*camera, target);
    drawer->DrawOverlays(target);
    return frame;
}

std::vector<std::uint8_t> ScreenCapture::CaptureAsPNG() {
    const std::shared_ptr<RenderTexture> frame = RenderFrame();
    return PngEncoder::EncodeBottomUp(frame->width(), frame->height(), frame->pixels());
}

void ScreenCapture::CaptureScreenshot(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> png = CaptureAsPNG();
    const std::filesystem::path temporary = path.string() + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
        file.close();
        if (!file) {
            std::error_code ignored;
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
