#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
class Transform;
}  // namespace engine

namespace kestrune {

class Drops;
class ShareController;

// What the share needs of the windows manager, until its share windows exist. The share windows
// build the share picture under `parent`; when the player shares they call the controller's
// CallNativeShareWithScreenshot, and when the share sheet finishes they hide themselves and pass
// the package name of the chosen target (empty when none) to `onShared`.
class IShareWindows {
public:
    virtual ~IShareWindows() = default;

    // The controller the share windows call; null once it is gone.
    virtual void SetShareController(ShareController* shareController) = 0;
    // The share of one card with its picture at `image`.
    virtual void ShowShareOneCharacter(const std::string& image, std::shared_ptr<Drops> drops,
                                       engine::Transform* parent, ShareController& controller,
                                       std::function<void(const std::string&)> onShared) = 0;
    // The share of a battle between the cards pictured at `leftImage` and `rightImage`.
    virtual void ShowShareConfrontationCharacters(
        const std::string& leftImage, const std::string& rightImage, std::shared_ptr<Drops> drops,
        engine::Transform* parent, ShareController& controller,
        std::function<void(const std::string&)> onShared) = 0;
    // The share picture with the reward, shown while the share sheet is open.
    virtual void ShowShareLoader(std::shared_ptr<Drops> drops,
                                 std::shared_ptr<engine::Texture2D> picture) = 0;
};

}  // namespace kestrune
