#pragma once

#include "debug/nodes/CheatWidget.h"
#include "platform/engine/core/Ref.h"

#include <string>

namespace engine {
class Binder;
class Button;
class InputField;
class Toggle;
}  // namespace engine

namespace kestrune::debugging {

// Tunes the card-art parallax of the client settings held in memory: on or off, and the x and
// y effect factors and offset limits. The change shows from the next opening of a parallax
// view; texts that are no numbers are refused.
class ParallaxWidget : public CheatWidget {
public:
    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    // False (and nothing written) while a field holds no number.
    bool OnApply();

    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Toggle> _enableToggle;
    engine::Ref<engine::InputField> _multiplierXInputField;
    engine::Ref<engine::InputField> _multiplierYInputField;
    engine::Ref<engine::InputField> _maxXInputField;
    engine::Ref<engine::InputField> _maxYInputField;
    engine::Ref<engine::Button> _applyBtn;
    engine::Ref<engine::Button> _cancelBtn;
    engine::Ref<engine::Button> _closeBtn;
    bool _enableValue = false;
    std::string _multiplierXCurrentValue;
    std::string _multiplierYCurrentValue;
    std::string _maxXCurrentValue;
    std::string _maxYCurrentValue;
};

}  // namespace kestrune::debugging
