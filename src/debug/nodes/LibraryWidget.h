#pragma once

#include "debug/nodes/CheatWidget.h"
#include "platform/engine/core/Ref.h"

#include <optional>
#include <string>

namespace engine {
class Binder;
class Button;
class InputField;
class Text;
}  // namespace engine

namespace kestrune::debugging {

// Switches the game server host between production and development (kept in the preference
// "DEBUG_HOST" across restarts), removes the switch, and as an emergency reset also deletes
// all of the application's persistent data.
class LibraryWidget : public CheatWidget {
public:
    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;

    void OnProduction();
    void OnDevelopment();
    void OnEmergencyReset();
    void OnApply();
    void OnRemove();

    void Bind(engine::Binder& binder);

private:
    void SwitchHost(const std::string& hostUrl);
    void ForgetHost();
    void RefreshHost();
    void UpdateButtons();

    engine::Ref<engine::InputField> _initLibraryInputField;
    engine::Ref<engine::InputField> _libraryInputField;
    engine::Ref<engine::Text> _currentHostLabel;
    engine::Ref<engine::Button> _prodBtn;
    engine::Ref<engine::Button> _devBtn;
    engine::Ref<engine::Button> _applyHackBtn;
    engine::Ref<engine::Button> _removeHackBtn;
    engine::Ref<engine::Button> _cancelBtn;
    engine::Ref<engine::Button> _emergencyResetBtn;
    std::optional<std::string> _currentHackedInitLibver;
    std::optional<std::string> _currentHackedLibver;
};

}  // namespace kestrune::debugging
