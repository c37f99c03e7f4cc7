#pragma once

#include "ui/buttons/BaseBtn.h"

#include <memory>

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace kestrune::ui {

// A button with a normal and a disabled look. The disabled look locks the button only when
// asked, so a disabled-looking button may still click.
//
// Template fields, all optional: "_image", "_normalState", "_disableState" (sprites).
class StateBtn : public BaseBtn {
public:
    static void RegisterComponent();

    // The normal sprite, unlocked.
    virtual void SetNormalState();
    // Locked when needLock, else unlocked; the disabled sprite.
    virtual void SetDisableState(bool needLock);

    void Bind(engine::Binder& binder) override;

protected:
    engine::Ref<engine::Image> _image;
    std::shared_ptr<engine::Sprite> _normalState;
    std::shared_ptr<engine::Sprite> _disableState;
};

}  // namespace kestrune::ui
