#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/framework/Window.h"

#include <memory>

namespace engine {
class Animator;
class Image;
class Text;
class Texture2D;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {
class Drops;
}

namespace kestrune::ui {

class UiDrop;
class UiFactory;

// The popup shown while the share sheet is up: the rendered share picture and, when sharing
// pays diamonds or coins, the title and the reward's icon with "+<count>". Its hide waits one
// second of real time before the usual hide animation. A share sheet can return while the
// loader still appears: HideWhenShown then hides it when its show animation is over.
//
// Template fields: those of the window, "_title" (a label), "_animatorLoader" (the spinner,
// run by its template), "_uiDrop" (a UiDrop), "_image" (an image).
class ShareLoader : public Window {
public:
    static void RegisterComponent();

    void Preload(std::shared_ptr<UiFactory> uiFactory, std::shared_ptr<kestrune::Drops> drops,
                 std::shared_ptr<engine::Texture2D> texture);
    void Load() override;
    // Hides it as Hide(null) does; during its show animation, as soon as that is over.
    void HideWhenShown();
    void Dispose() override;
    void Bind(engine::Binder& binder) override;

protected:
    void ShowAnimationComplete() override;
    void AnimateHide(Action onDone) override;

private:
    void SetTitle();
    void KillDelay();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Animator> _animatorLoader;
    engine::Ref<UiDrop> _uiDrop;
    engine::Ref<engine::Image> _image;
    std::shared_ptr<UiFactory> _uiFactory;
    std::shared_ptr<kestrune::Drops> _drops;
    std::shared_ptr<engine::Texture2D> _texture;
    std::shared_ptr<tween::Sequence> _hideDelay;
    bool _hideWhenShown = false;
};

}  // namespace kestrune::ui
