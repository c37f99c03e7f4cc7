#pragma once

#include "debug/nodes/CheatWidget.h"
#include "platform/engine/core/Ref.h"

#include <string>

namespace engine {
class Binder;
class Button;
class InputField;
}  // namespace engine

namespace kestrune::debugging {

// A cheat form of one number field: apply is on while the field holds text, sends the number
// and closes the widget and the overlay; text that is no decimal integer sends nothing.
class SingleFieldCheatWidget : public CheatWidget {
public:
    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    void OnApply();

    void Bind(engine::Binder& binder);

protected:
    virtual void Send(int value) = 0;

private:
    void OnInputChanged(const std::string& text);

    engine::Ref<engine::InputField> _inputField;
    engine::Ref<engine::Button> _applyBtn;
    engine::Ref<engine::Button> _cancelBtn;
    engine::Ref<engine::Button> _closeBtn;
    std::string _currentId;
};

}  // namespace kestrune::debugging
