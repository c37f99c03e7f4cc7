#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Camera;
class Texture2D;
}  // namespace engine

namespace kestrune {

// The screenshot share: renders a camera into a picture and offers it to the system share sheet
// as "Share.png" of the persistent data folder.
class ShareUtils {
public:
    static constexpr int _shareWidth = 1062;
    static constexpr int _shareHeight = 1416;
    static constexpr const char* FileName = "Share.png";

    // At the end of the frame: renders `camera`, hands the picture to `onTextureCreate`, writes
    // it and shares it; `onDone` gets the package name the player chose. `title` is not used.
    // Nothing happens when the camera is gone by then; a picture that cannot be written is
    // logged and not shared.
    static void NativeShareWithScreenshot(
        const std::string& title, const std::string& message, engine::Camera* camera,
        std::function<void(std::shared_ptr<engine::Texture2D>)> onTextureCreate,
        std::function<void(const std::string&)> onDone);
};

}  // namespace kestrune
