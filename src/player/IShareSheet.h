#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
class Transform;
}  // namespace engine

namespace kestrune {

// The scene's share content and the system share sheet, as the share uses them: the share
// canvas the share windows build under, the share content shown while a share is prepared, and
// the screenshot share (ShareUtils::NativeShareWithScreenshot with the share camera).
class IShareSheet {
public:
    virtual ~IShareSheet() = default;

    // The share canvas.
    virtual engine::Transform* ShareParent() const = 0;
    virtual void SetShareContentActive(bool active) = 0;
    // Renders the share camera; `onTextureCreate` gets the picture as soon as it exists, then
    // the sheet opens and `onDone` gets the package name of the chosen target (empty: none).
    virtual void NativeShareWithScreenshot(
        const std::string& title, const std::string& message,
        std::function<void(std::shared_ptr<engine::Texture2D>)> onTextureCreate,
        std::function<void(const std::string&)> onDone) = 0;
};

}  // namespace kestrune
