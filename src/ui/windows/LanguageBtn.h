#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "ui/buttons/BaseBtn.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Binder;
}

namespace kestrune {
class PlayerController;
class SettingsController;
}  // namespace kestrune

namespace kestrune::ui {

class LanguageStateBtn;

// One language of the language window. The player's current language shows selected and
// locked, and takes no taps; any other calls back with its key.
//
// Template fields: "_button" (a LanguageStateBtn).
class LanguageBtn : public engine::Script {
public:
    using Callback = std::function<void(const std::string&)>;

    static void RegisterComponent();

    // The display name of a language key from the client settings' language list; a key the
    // list does not hold is logged as an error and named by itself.
    static std::string LanguageName(const std::string& lang);

    void Load(const std::string& lang, Callback callback,
              std::shared_ptr<kestrune::PlayerController> playerController,
              std::shared_ptr<kestrune::SettingsController> settingsController);
    void OnClick();

    const std::string& Lang() const { return _lang; }
    LanguageStateBtn* Button() const;

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    engine::Ref<LanguageStateBtn> _button;
    std::shared_ptr<kestrune::PlayerController> _playerController;
    std::shared_ptr<kestrune::SettingsController> _settingsController;
    std::string _lang;
    Callback _callback;
    std::optional<BaseBtn::ListenerHandle> _clickHandle;
};

}  // namespace kestrune::ui
