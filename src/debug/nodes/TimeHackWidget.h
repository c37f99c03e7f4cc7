#pragma once

#include "debug/nodes/CheatWidget.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Binder;
class Button;
class InputField;
class Text;
}  // namespace engine

namespace kestrune::debugging {

// Shifts the game clock by hours and minutes, forwards (apply) or back (subtract): the local
// shift and the server's ("user.timehack") by the same delta.
class TimeHackWidget : public CheatWidget {
public:
    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    // "TimeHack = 60m" for the shift now.
    void ShowShift();

    void Bind(engine::Binder& binder);

protected:
    void OnEnable() override;

private:
    void Shift(int sign);

    engine::Ref<engine::Text> _timeHackValue;
    engine::Ref<engine::Button> _applyBtn;
    engine::Ref<engine::Button> _cancelBtn;
    engine::Ref<engine::Button> _substractButton;
    engine::Ref<engine::InputField> _hourInputField;
    engine::Ref<engine::InputField> _minInputField;
    int _seconds = 0;
};

}  // namespace kestrune::debugging
