#pragma once

#include "ui/framework/Window.h"

#include <functional>
#include <memory>
#include <string>

namespace tween {
class Sequence;
}

namespace kestrune {
class Drops;
class ShareController;
}  // namespace kestrune

namespace kestrune::ui {

// Base of the windows that compose a share picture. They open under the share content of the
// scene, which the share camera renders into the picture; they appear and disappear without
// animation. Once their picture is in, they wait 0.5 s of real time and ask the share
// controller to share; when the share sheet returns they hide the share loader, hide
// themselves and pass the chosen app's package name on, unless they were hidden already.
class ShareBase : public Window {
public:
    using Done = std::function<void(const std::string& packageName)>;

    void Hide(Action onDone) override;
    void Dispose() override;

    // Set when the window starts to hide: a share sheet that returns later reports nothing.
    bool IsHided = false;
    // The pending delayed share, or null.
    std::shared_ptr<tween::Sequence> NativeShareWithScreenshotTween;

protected:
    void AnimateShow(Action onDone) override;
    void AnimateHide(Action onDone) override;

    // Stores what every share window keeps.
    void PreloadShare(std::shared_ptr<kestrune::Drops> drops,
                      kestrune::ShareController* shareController, Done onDone);
    // The 0.5 s delayed share, unaffected by the game's time scale; `label` names it.
    void StartShareAfterDelay(const std::string& label);
    // Asks the share controller to share with that title and a message picked from `messages`
    // (alternatives separated by "|") followed by a line break and `link`.
    void CallNativeShare(const std::string& title, const std::string& messages,
                         const std::string& link);
    virtual void CallNativeShareWithScreenshot() = 0;
    void OnNativeShareWithScreenshotCallback(const std::string& packageName);

    std::shared_ptr<kestrune::Drops> _drops;
    kestrune::ShareController* _shareController = nullptr;
    Done _onDone;

private:
    void KillShareTween();
};

}  // namespace kestrune::ui
