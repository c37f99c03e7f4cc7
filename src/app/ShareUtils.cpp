/*
 * Runs the screenshot share as a routine, because rendering has to wait for the end of the frame.
 * The camera draws into an off-screen target, the pixels are copied to a texture and encoded as
 * PNG, and the file's path goes to the share service. The file is complete under its final name
 * before it is shared.
 */
#include "app/ShareUtils.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "core/juggler/Juggler.h"
#include "core/logging/Debug.h"
#include "core/plugins/share/ShareService.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Texture2D.h"

namespace kestrune {

namespace {

// Written beside the target and renamed over it, so that a failed write keeps the old picture.
bool WritePicture(const std::filesystem::path& path, const std::vector<std::uint8_t>& png) {
    const std::filesystem::path temporary = path.string() + ".part";
    {
        // The stream lives in an inner scope so that it is closed before the rename.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
        if (!file) return false;
    }
    std::error_code error;
    // With the error_code overload a failed rename comes back as false instead of an exception.
    std::filesystem::rename(temporary, path, error);
    return !error;
}

// The arguments are taken by value because the routine outlives the call that starts it. The
// camera is held as a Ref, so one destroyed during the wait reads as null below.
engine::Routine Share(std::string message, engine::Ref<engine::Camera> camera,
                      std::function<void(std::shared_ptr<engine::Texture2D>)> onTextureCreate,
                      std::function<void(const std::string&)> onDone) {
    co_yield engine::WaitForEndOfFrame{};
    engine::Camera* target = camera.get();
    if (target == nullptr) co_return;

    constexpr int width = ShareUtils::_shareWidth;
    constexpr int height = ShareUtils::_shareHeight;
    auto renderTexture = std::make_shared<engine::RenderTexture>(width, height, 24);
    auto picture = std::make_shared<engine::Texture2D>(width, height);
    // Width cancels out, leaving half the picture's height: 1416 * 0.5 = 708.
    target->SetOrthographicSize(static_cast<float>(height) * width / width * 0.5f);
    target->SetTargetTexture(renderTexture);
    target->Render();
    // The target is made active for the pixel read, and reset below once the picture is taken.
    engine::RenderTexture::SetActive(renderTexture);
    picture->ReadPixels(engine::Rect(0, 0, width, height), 0, 0);
    picture->Apply();
    // Called before encoding, so changes the callback makes to the picture's pixels can reach the
    // shared file. It also runs when the file then cannot be written.
    if (onTextureCreate) onTextureCreate(picture);
    // Detaches the camera from the off-screen target, which would otherwise keep receiving its
    // image.
    target->SetTargetTexture(nullptr);
    engine::RenderTexture::SetActive(nullptr);

    const std::filesystem::path path =
        std::filesystem::path(engine::Paths::persistentDataPath()) / ShareUtils::FileName;
    if (!WritePicture(path, picture->EncodeToPNG())) {
        vornhald::debugging::Debug::LogError("ShareUtils: can't write " + path.string());
        co_return;
    }
    // onDone is reached only through this call; the early returns above end the routine without
    // it.
    vornhald::plugins::ShareService::SendBinaryContent(
        path.string(), "image/*", message, [onDone = std::move(onDone)](const std::string& app) {
            if (onDone) onDone(app);
        });
}

}  // namespace

void ShareUtils::NativeShareWithScreenshot(
    const std::string& title, const std::string& message, engine::Camera* camera,
    std::function<void(std::shared_ptr<engine::Texture2D>)> onTextureCreate,
    std::function<void(const std::string&)> onDone) {
    static_cast<void>(title);
    // The raw camera pointer becomes a Ref here, at the time of the call, so the caller need not
    // keep the camera alive until the frame ends.
    vornhald::Juggler::StartRoutine(
        Share(message, camera, std::move(onTextureCreate), std::move(onDone)));
}

}  // namespace kestrune
