/*
 * Turns one language key into a button that either shows the current language or reports its key
 * when tapped. Load decides which by comparing the key with the settings' locale, and the optional
 * listener handle records the result: it holds a value only while the button takes taps.
 */
#include "ui/windows/LanguageBtn.h"

#include "content/library/ControlLibrary.h"
#include "core/logging/Debug.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "player/SettingsController.h"
#include "ui/buttons/LanguageStateBtn.h"

#include <utility>

namespace kestrune::ui {

void LanguageBtn::RegisterComponent() {
    engine::ComponentRegistry::Register<LanguageBtn>("LanguageBtn");
}

std::string LanguageBtn::LanguageName(const std::string& lang) {
    const ControlLibrary* library = ControlLibrary::Instance();
    const ControlClient* client = library != nullptr ? library->Client() : nullptr;
    if (client != nullptr) {
        for (const ControlClient::LanguagesControls& entry : client->languages) {
            // The first entry with the key wins.
            if (entry.key == lang) return entry.value;
        }
    }
    vornhald::debugging::Debug::LogError("Settings 'client.language' with key '" + lang +
                                         "' not find.");
    return lang;
}

void LanguageBtn::Load(const std::string& lang, Callback callback,
                       std::shared_ptr<kestrune::PlayerController> playerController,
                       std::shared_ptr<kestrune::SettingsController> settingsController) {
    _lang = lang;
    _callback = std::move(callback);
    _playerController = std::move(playerController);
    _settingsController = std::move(settingsController);
    _button->SetText(LanguageName(_lang));
    // Load may run again on the same button, so the old listener goes first; otherwise one tap
    // would call back twice.
    if (_clickHandle) _button->RemoveListener(*_clickHandle);
    _clickHandle.reset();
    // With no settings controller no key counts as current, so the button stays tappable.
    if (_settingsController && _settingsController->Locale() == _lang) {
        _button->SetSelectedState(true);
        return;
    }
    _button->SetNormalState();
    _clickHandle = _button->AddListener([this] { OnClick(); });
}

LanguageStateBtn* LanguageBtn::Button() const { return _button.get(); }

void LanguageBtn::OnClick() {
    if (_callback) _callback(_lang);
}

void LanguageBtn::Bind(engine::Binder& binder) { binder.Reference("_button", _button); }

void LanguageBtn::OnDestroy() {
    // The handle is empty for a selected button, which has no listener to remove.
    if (_clickHandle && _button) _button->RemoveListener(*_clickHandle);
    _clickHandle.reset();
}

}  // namespace kestrune::ui
