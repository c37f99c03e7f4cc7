/*
 * Builds a grid of language buttons from the client settings and carries a choice through
 * confirmation to the change callback. A tap runs OnLangBtnClick, whose confirm handler hides this
 * window, and the callback given to Preload runs only from that hide's completion. The button map
 * doubles as the check against repeated keys.
 */
#include "ui/windows/LanguageWindow.h"

#include "content/library/ControlLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "core/device/OperatingSystem.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/layout/GridLayoutGroup.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/framework/WindowsManager.h"
#include "ui/windows/LanguageBtn.h"

#include <utility>

namespace kestrune::ui {

void LanguageWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<LanguageWindow>("LanguageWindow");
}

void LanguageWindow::Preload(ChangeLangCallback changeLangCallback) {
    _changeLangCallback = std::move(changeLangCallback);
}

void LanguageWindow::Load() {
    const LocaleLibrary* locales = LocaleLibrary::Instance();
    if (const LocaleLibData* locale = locales != nullptr ? locales->Locale() : nullptr) {
        _title->SetText(locale->windows.language.title);
    }
    _buildVersion->SetText("Build Version: " + vornhald::device::OperatingSystem::GameVersion());

    const ControlLibrary* library = ControlLibrary::Instance();
    const ControlClient* client = library != nullptr ? library->Client() : nullptr;
    // Without client settings the window still has its build version and, given a locale, its
    // title, but no buttons.
    if (client == nullptr) return;
    for (const ControlClient::LanguagesControls& entry : client->languages) {
        // Keys "en", "de", "en" give two buttons; the second "en" is skipped before anything is
        // instantiated.
        if (_buttons.count(entry.key) != 0) continue;
        LanguageBtn* button = engine::Instantiate(*_languageBtn, _gridLayoutGroup->transform());
        // One per language, named after it, so that each has a path of its own.
        button->gameObject()->SetName("LanguageBtn_" + entry.key);
        // Switched on explicitly, so that a copy of an inactive template shows too.
        button->gameObject()->SetActive(true);
        button->Load(
            entry.key, [this](const std::string& lang) { OnLangBtnClick(lang); }, PlayerController,
            SettingsController);
        // The map sorts by key, so walking Buttons() need not follow the order on screen.
        _buttons.emplace(entry.key, button);
    }
}

void LanguageWindow::OnLangBtnClick(const std::string& lang) {
    if (WindowsManager == nullptr) return;
    const LocaleLibrary* locales = LocaleLibrary::Instance();
    const LocaleLibData* locale = locales != nullptr ? locales->Locale() : nullptr;
    // Used when no locale is loaded, so the confirmation still opens, with default-constructed
    // texts.
    const LocaleLibData empty;
    const LocaleLibData& texts = locale != nullptr ? *locale : empty;
    // The handlers hold a Ref and a copy of the key, not this or the reference parameter, because
    // they can run after this method has returned; each resolves the Ref again and does nothing
    // when the window is gone.
    engine::Ref<LanguageWindow> self(this);
    WindowsManager->ShowConfirm(
        texts.windows.languageConfirm.title, texts.windows.languageConfirm.description,
        texts.shared.buttons.ok, texts.shared.buttons.cancel,
        [self, lang] {
            LanguageWindow* window = self.get();
            if (window == nullptr) return;
            window->Hide([self, lang] {
                LanguageWindow* hidden = self.get();
                if (hidden != nullptr && hidden->_changeLangCallback) {
                    hidden->_changeLangCallback(lang);
                }
            });
        },
        nullptr);
}

void LanguageWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_buildVersion", _buildVersion);
    binder.Reference("_gridLayoutGroup", _gridLayoutGroup);
    binder.Reference("_languageBtn", _languageBtn);
    binder.Reference("_closeBtn", _closeBtn);
}

void LanguageWindow::AttachListeners() {
    _closeHandle = _closeBtn->AddListener([this] { OnCloseBtnClick(); });
}

void LanguageWindow::DetachListeners() { _closeBtn->RemoveListener(_closeHandle); }

void LanguageWindow::OnCloseBtnClick() { Hide(nullptr); }

}  // namespace kestrune::ui
