#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/UIEvent.h"

#include <functional>

namespace engine {
class Button;
}

namespace kestrune::ui {
class BaseBtn;
}

namespace kestrune {

// One click listener of a tutorial step on a button, ours or the engine's; detaching is safe
// after the button was destroyed.
class TutorialButtonListener {
public:
    void Attach(ui::BaseBtn* button, std::function<void()> onClick);
    void Attach(engine::Button* button, std::function<void()> onClick);
    void Detach();
    bool IsAttached() const { return _handle != 0; }

private:
    engine::Ref<ui::BaseBtn> _baseBtn;
    engine::Ref<engine::Button> _button;
    engine::UIEvent<>::Handle _handle = 0;
};

}  // namespace kestrune
