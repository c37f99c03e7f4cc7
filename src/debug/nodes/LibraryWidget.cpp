/*
 * Runs the form that points the game at another server host. The host buttons go through
 * SwitchHost, which changes the live configuration, stores the choice in the preferences and
 * refreshes the label; remove and reset go through ForgetHost, which clears both places. Edits in
 * the two version fields drive UpdateButtons. Bind has to fill the references before Initialize
 * adds the listeners, and OnDismiss takes them off again.
 */
#include "debug/nodes/LibraryWidget.h"

#include "core/config/ConfigurationData.h"
#include "core/config/LibraryData.h"
#include "core/config/ServerData.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/Paths.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"

#include <filesystem>
#include <system_error>

namespace kestrune::debugging {
namespace {

using vornhald::config::ConfigurationData;
using vornhald::config::LibraryData;
using vornhald::config::ServerData;

// A button that is not bound is skipped, so the others still get their actions.
void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (button) button->onClick().AddListener(std::move(action));
}

// Everything below the folder goes; what cannot be deleted stays, without a word.
void DeleteContents(const std::filesystem::path& folder) {
    // The error_code overloads report a failure instead of throwing, so a missing or unreadable
    // folder ends the call quietly.
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) return;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // Each entry has its own code: if a failed deletion set the loop's error, the loop would
        // stop there and keep all later entries.
        std::error_code ignored;
        std::filesystem::remove_all(entry->path(), ignored);
    }
}

}  // namespace

void LibraryWidget::Initialize() {
    RefreshHost();
    if (_initLibraryInputField) {
        // The text goes in without a notification, so filling the form does not count as an edit.
        _initLibraryInputField->SetTextWithoutNotify(
            LibraryData::GetLibverForShow(_currentHackedInitLibver));
        _initLibraryInputField->onValueChanged().AddListener(
            [this](const std::string&) { UpdateButtons(); });
    }
    if (_libraryInputField) {
        _libraryInputField->SetTextWithoutNotify(_currentHackedLibver.value_or(""));
        _libraryInputField->onValueChanged().AddListener(
            [this](const std::string&) { UpdateButtons(); });
    }
    OnClick(_prodBtn, [this] { OnProduction(); });
    OnClick(_devBtn, [this] { OnDevelopment(); });
    OnClick(_emergencyResetBtn, [this] { OnEmergencyReset(); });
    OnClick(_applyHackBtn, [this] { OnApply(); });
    OnClick(_removeHackBtn, [this] { OnRemove(); });
    OnClick(_cancelBtn, [this] { CloseWidget(); });
    // Sets the first state of the buttons, since filling the fields raised no change.
    UpdateButtons();
}

void LibraryWidget::SwitchHost(const std::string& hostUrl) {
    ConfigurationData::Instance().Server().SetDebugHostUrl(hostUrl);
    engine::PlayerPrefs::SetString(ServerData::DEBUG_HOST_KEY, hostUrl);
    // The label reads the host back from the configuration, so this has to come after the change
    // above.
    RefreshHost();
}

// Leaves the label alone: OnRemove closes the form at once, and OnEmergencyReset refreshes the
// label itself.
void LibraryWidget::ForgetHost() {
    ConfigurationData::Instance().Server().SetDebugHostUrl("");
    engine::PlayerPrefs::DeleteKey(ServerData::DEBUG_HOST_KEY);
}

void LibraryWidget::RefreshHost() {
    if (_currentHostLabel)
        _currentHostLabel->SetText(ConfigurationData::Instance().Server().GetHostUrl());
}

void LibraryWidget::OnProduction() {
    SwitchHost(ConfigurationData::Instance().Server().ProductionHostUrl());
}

void LibraryWidget::OnDevelopment() {
    SwitchHost(ConfigurationData::Instance().Server().DevHostUrl());
}

// The form and the overlay stay open after a reset, so the label must show the host now in force.
void LibraryWidget::OnEmergencyReset() {
    ForgetHost();
    RefreshHost();
    DeleteContents(engine::Paths::persistentDataPath());
}

void LibraryWidget::UpdateButtons() {
    const std::string library = _libraryInputField ? _libraryInputField->text() : "";
    const std::string init = _initLibraryInputField ? _initLibraryInputField->text() : "";
    const std::string current = _currentHackedLibver.value_or("");
    if (_removeHackBtn) _removeHackBtn->SetInteractable(!current.empty());
    // Apply needs both texts and a library version unlike the current one. With "12" current,
    // typing "12" keeps it off, while "13" turns it on if the init field holds text. A missing
    // field reads as empty and so keeps it off.
    if (_applyHackBtn)
        _applyHackBtn->SetInteractable(!library.empty() && library != current && !init.empty());
}

void LibraryWidget::OnApply() {
    // The library version override is not stored yet: the conversion only checks the text.
    (void)LibraryData::GetLibverForData(
        _initLibraryInputField ? std::optional(_initLibraryInputField->text()) : std::nullopt);
    CloseWidgetAndHUD();
}

void LibraryWidget::OnRemove() {
    ForgetHost();
    CloseWidgetAndHUD();
}

// The listeners capture this widget, so they must not stay on the controls after it is gone.
void LibraryWidget::OnDismiss() {
    for (auto* field : {&_initLibraryInputField, &_libraryInputField}) {
        if (*field) (*field)->onValueChanged().RemoveAllListeners();
    }
    for (auto* button :
         {&_prodBtn, &_devBtn, &_applyHackBtn, &_removeHackBtn, &_cancelBtn, &_emergencyResetBtn}) {
        if (*button) (*button)->onClick().RemoveAllListeners();
    }
}

void LibraryWidget::Bind(engine::Binder& binder) {
    HUDWidget::Bind(binder);
    binder.Reference("_initLibraryInputField", _initLibraryInputField);
    binder.Reference("_libraryInputField", _libraryInputField);
    binder.Reference("_currentHostLabel", _currentHostLabel);
    binder.Reference("_prodBtn", _prodBtn);
    binder.Reference("_devBtn", _devBtn);
    binder.Reference("_applyHackBtn", _applyHackBtn);
    binder.Reference("_removeHackBtn", _removeHackBtn);
    binder.Reference("_cancelBtn", _cancelBtn);
    binder.Reference("_emergencyResetBtn", _emergencyResetBtn);
}

}  // namespace kestrune::debugging
