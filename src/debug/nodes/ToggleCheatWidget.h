#pragma once

#include "debug/nodes/CheatWidget.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Binder;
class Button;
class Image;
}  // namespace engine

namespace kestrune::debugging {

// A cheat form that switches one thing on and off with its connect button; the button's image
// is green while the thing is on.
class ToggleCheatWidget : public CheatWidget {
public:
    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;

    void Bind(engine::Binder& binder);

protected:
    virtual bool IsOn() const = 0;
    virtual void Toggle() = 0;

private:
    void Repaint();

    engine::Ref<engine::Button> _connectBtn;
    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::Image> _btnImage;
};

}  // namespace kestrune::debugging
