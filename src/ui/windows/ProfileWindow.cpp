/*
 * Shows the player's progress and settings and writes changed settings straight back to the
 * settings controller. Load fills the labels, versions, switches and experience bar, each part
 * guarded by itself so that a missing source leaves the others working. A switch click flips the
 * stored setting and then logs the result through LogSwitch. A language choice takes a longer
 * path: the language window calls back into ChangeLanguage, which hides this window and finishes
 * its work in the hide callback. Preload and Hide log the opening and closing events.
 */
#include "ui/windows/ProfileWindow.h"

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/ProfileWindowEvent.h"
#include "app/analytics/ProfileWindowSwitchLanguageEvent.h"
#include "app/analytics/ProfileWindowSwitchModeEvent.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/UserLevelLibrary.h"
#include "core/device/OperatingSystem.h"
#include "core/plugins/webview/WebView.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/haptics/Haptics.h"
#include "player/PlayerController.h"
#include "player/RateUsController.h"
#include "player/SettingsController.h"
#include "server/game/GameRequestController.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/buttons/ToggleSlideButton.h"
#include "ui/framework/WindowsManager.h"
#include "ui/windows/LanguageBtn.h"

#include <utility>

namespace kestrune::ui {
namespace {

// Null when there is no library or when the library has no client data, so callers need just one
// test for both cases.
const ControlClient* Client() {
    const ControlLibrary* library = ControlLibrary::Instance();
    return library != nullptr ? library->Client() : nullptr;
}

// Taking a pointer to a member lets a caller name the address it wants before any client object is
// known. The object is looked up here, and without one the click does nothing.
void OpenClientUrl(std::string ControlClient::*url) {
    const ControlClient* client = Client();
    if (client == nullptr) return;
    vornhald::plugins::WebView::OpenUrl(client->*url);
}

}  // namespace

void ProfileWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<ProfileWindow>("ProfileWindow");
}

void ProfileWindow::Preload(std::shared_ptr<kestrune::RateUsController> rateUsController,
                            std::shared_ptr<ReloadPublisher> reloadPublisher) {
    _rateUsController = std::move(rateUsController);
    _reloadPublisher = std::move(reloadPublisher);
    // The service is optional, and the two controllers are passed as raw pointers that may be
    // null.
    if (AnalyticsService) {
        AnalyticsService->LogEvent(ProfileWindowEvent(
            ProfileWindowStatus::Open, PlayerController.get(), SettingsController.get()));
    }
}

void ProfileWindow::Load() {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    // A missing locale skips the captions only; the switches, experience, id and versions below
    // are still filled.
    if (const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr) {
        const auto& texts = locale->windows.profile;
        _title->SetText(texts.title);
        _settingsTitle->SetText(texts.settingsTitle);
        _languageTitle->SetText(texts.languageTitle);
        _supportTitle->SetText(texts.supportTitle);
        _musicTitle->SetText(texts.musicTitle);
        _soundTitle->SetText(texts.soundTitle);
        _parallaxTitle->SetText(texts.parallaxTitle);
        _vibrationTitle->SetText(texts.vibrationTitle);
        _supportBtn->SetText(texts.supportBtn);
        _discordBtn->SetText(texts.discordBtn);
        // These two captions come from the texts of PrivacyPolicyWindow, so editing them there
        // changes both windows.
        _privacyPolicyBtn->SetText(locale->windows.privacyPolicy.privacyPolicyBtn);
        _termsOfUseBtn->SetText(locale->windows.privacyPolicy.termOfUseBtn);
    }
    InitToggleButtons();
    FillExperience();

    if (SettingsController) _userId->SetText("ID: " + std::to_string(SettingsController->Id()));
    _buildVersion->SetText("Build Version: " + vornhald::device::OperatingSystem::GameVersion());
    // Stays default-constructed when there is no request controller, and the label is written
    // either way. With core "1.2" and project "7" it reads "Server Version: 1.2-7".
    ResponseUser::Version version;
    if (const GameRequestController* requests = GameRequestController::Instance()) {
        version = requests->ServerVersion();
    }
    _serverVersion->SetText("Server Version: " + version.core + "-" + version.project);
    // The button shows the name that LanguageName returns for the stored locale, not the locale
    // value itself.
    if (SettingsController) _languageBtn->SetText(LanguageBtn::LanguageName(SettingsController->Locale()));
}

// Copies the stored settings into the switches. Without a settings controller they keep their
// present state, and the click handlers return early under the same condition.
void ProfileWindow::InitToggleButtons() {
    if (!SettingsController) return;
    _musicToggle->Init(SettingsController->IsMusicEnabled());
    _soundToggle->Init(SettingsController->IsSoundsEnabled());
    _vibrationToggle->Init(SettingsController->IsVibrationsEnabled());
    _parallaxToggle->Init(SettingsController->IsParallaxEnabled());
}

void ProfileWindow::Hide(Action onDone) {
    // The callback is moved into the base call, so it must not be used after this line.
    Window::Hide(std::move(onDone));
    if (AnalyticsService) {
        AnalyticsService->LogEvent(ProfileWindowEvent(
            ProfileWindowStatus::Close, PlayerController.get(), SettingsController.get()));
    }
}

// Ties each widget reference to its template field by name. A new reference needs a line here as
// well as its declaration, and the string has to match the template's spelling. The two shared
// pointers are absent because Preload supplies them.
void ProfileWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_settingsTitle", _settingsTitle);
    binder.Reference("_musicTitle", _musicTitle);
    binder.Reference("_musicToggle", _musicToggle);
    binder.Reference("_soundTitle", _soundTitle);
    binder.Reference("_soundToggle", _soundToggle);
    binder.Reference("_parallaxTitle", _parallaxTitle);
    binder.Reference("_parallaxToggle", _parallaxToggle);
    binder.Reference("_vibrationTitle", _vibrationTitle);
    binder.Reference("_vibrationToggle", _vibrationToggle);
    binder.Reference("_languageTitle", _languageTitle);
    binder.Reference("_languageBtn", _languageBtn);
    binder.Reference("_termsOfUseBtn", _termsOfUseBtn);
    binder.Reference("_privacyPolicyBtn", _privacyPolicyBtn);
    binder.Reference("_discordBtn", _discordBtn);
    binder.Reference("_supportTitle", _supportTitle);
    binder.Reference("_supportBtn", _supportBtn);
    binder.Reference("_level", _level);
    binder.Reference("_xp", _xp);
    binder.Reference("_xpProgressbar", _xpProgressbar);
    binder.Reference("_userId", _userId);
    binder.Reference("_buildVersion", _buildVersion);
    binder.Reference("_serverVersion", _serverVersion);
}

// Each handle belongs to the widget it came from, so the pairs here and in DetachListeners have to
// match. The lambdas hold a bare this and must not outlive the window.
void ProfileWindow::AttachListeners() {
    _closeHandle = _closeBtn->AddListener([this] { OnCloseBtnClick(); });
    _languageHandle = _languageBtn->AddListener([this] { OnLanguageBtnClick(); });
    _supportHandle = _supportBtn->AddListener([this] { OnSupportBtnClick(); });
    _musicHandle = _musicToggle->AddListener([this] { OnMusicToggleClick(); });
    _soundHandle = _soundToggle->AddListener([this] { OnSoundToggleClick(); });
    _parallaxHandle = _parallaxToggle->AddListener([this] { OnParallaxToggleClick(); });
    _vibrationHandle = _vibrationToggle->AddListener([this] { OnVibrationToggleClick(); });
    _privacyHandle = _privacyPolicyBtn->AddListener([this] { OnPrivacyPolicyClick(); });
    _termsHandle = _termsOfUseBtn->AddListener([this] { OnTermsOfUseClick(); });
    _discordHandle = _discordBtn->AddListener([this] { OnDiscordBtnClick(); });
}

void ProfileWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeHandle);
    _languageBtn->RemoveListener(_languageHandle);
    _supportBtn->RemoveListener(_supportHandle);
    _musicToggle->RemoveListener(_musicHandle);
    _soundToggle->RemoveListener(_soundHandle);
    _parallaxToggle->RemoveListener(_parallaxHandle);
    _vibrationToggle->RemoveListener(_vibrationHandle);
    _privacyPolicyBtn->RemoveListener(_privacyHandle);
    _termsOfUseBtn->RemoveListener(_termsHandle);
    _discordBtn->RemoveListener(_discordHandle);
}

// Goes through this class's own Hide, so the close event is logged although no callback is given.
void ProfileWindow::OnCloseBtnClick() { Hide(nullptr); }

void ProfileWindow::OnLanguageBtnClick() {
    if (WindowsManager == nullptr) return;
    // The choice arrives later, when this window may already be gone. The callback therefore holds
    // a Ref and tests it instead of using a bare this.
    engine::Ref<ProfileWindow> self(this);
    WindowsManager->ShowLanguage([self](const std::string& lang) {
        if (ProfileWindow* window = self.get()) window->ChangeLanguage(lang);
    });
}

// Shares one window with the terms of use; true asks for the privacy policy.
void ProfileWindow::OnPrivacyPolicyClick() {
    if (WindowsManager != nullptr) WindowsManager->ShowTermOfUseWindow(nullptr, true);
}

void ProfileWindow::OnTermsOfUseClick() {
    if (WindowsManager != nullptr) WindowsManager->ShowTermOfUseWindow(nullptr, false);
}

void ProfileWindow::OnSupportBtnClick() { OpenClientUrl(&ControlClient::supportUrl); }

void ProfileWindow::OnDiscordBtnClick() { OpenClientUrl(&ControlClient::discordUrl); }

// Flips the stored value rather than asking the switch for its state, then reads it again for the
// log, so the event reports what the settings now hold. If music was on, false is stored and Off
// is logged. The other switch handlers follow the same pattern.
void ProfileWindow::OnMusicToggleClick() {
    if (!SettingsController) return;
    SettingsController->SetIsMusicEnabled(!SettingsController->IsMusicEnabled());
    LogSwitch(ModePlace::Music, SettingsController->IsMusicEnabled());
}

void ProfileWindow::OnSoundToggleClick() {
    if (!SettingsController) return;
    SettingsController->SetIsSoundsEnabled(!SettingsController->IsSoundsEnabled());
    LogSwitch(ModePlace::Sound, SettingsController->IsSoundsEnabled());
}

void ProfileWindow::OnParallaxToggleClick() {
    if (!SettingsController) return;
    SettingsController->SetIsParallaxEnabled(!SettingsController->IsParallaxEnabled());
    LogSwitch(ModePlace::Parallax, SettingsController->IsParallaxEnabled());
}

void ProfileWindow::OnVibrationToggleClick() {
    if (!SettingsController) return;
    SettingsController->SetIsVibrationsEnabled(!SettingsController->IsVibrationsEnabled());
    // Unlike the other switches, this one also has to pass the new value to the haptics layer from
    // here.
    haptics::Haptics::SetHapticsEnabled(SettingsController->IsVibrationsEnabled());
    LogSwitch(ModePlace::Vibration, SettingsController->IsVibrationsEnabled());
}

// Hides first and does the rest in the callback: store the locale, log the event, quit. Storing
// precedes logging, so the settings controller passed to the event has already been given the new
// locale. Quitting comes last because the other two steps must be done by then. If the window is
// gone when the callback runs, none of the three happens.
void ProfileWindow::ChangeLanguage(const std::string& lang) {
    engine::Ref<ProfileWindow> self(this);
    // The language is captured by value, since the callback may run after the caller's string has
    // ended.
    Hide([self, lang] {
        ProfileWindow* window = self.get();
        if (window == nullptr) return;
        if (window->SettingsController) window->SettingsController->SetLocale(lang);
        if (window->AnalyticsService) {
            window->AnalyticsService->LogEvent(ProfileWindowSwitchLanguageEvent(
                lang, window->PlayerController.get(), window->SettingsController.get()));
        }
        if (engine::Application* application = engine::Application::Current()) {
            application->Quit();
        }
    });
}

// Takes the state after the change, not before it; the handlers call it once the setting is
// stored.
void ProfileWindow::LogSwitch(kestrune::ModePlace place, bool isOn) {
    if (!AnalyticsService) return;
    AnalyticsService->LogEvent(ProfileWindowSwitchModeEvent(
        place, isOn ? ModeStatus::On : ModeStatus::Off, PlayerController.get(),
        SettingsController.get()));
}

// Shows the level and the progress towards the next one. With 50 experience and a next level at
// 200, the label reads "50/200 exp" and the bar stands at 0.25. Without a player controller the
// label and bar stay untouched.
void ProfileWindow::FillExperience() {
    if (!PlayerController) return;
    const std::int32_t level = PlayerController->Level();
    _level->SetText(std::to_string(level));
    UserLevelLibrary* levels = UserLevelLibrary::Instance();
    const UserLevelLibItem* next = levels != nullptr ? levels->GetNext(level) : nullptr;
    // Covers both a level with no successor and a missing level library: the bar is full in either
    // case, while the label changes only if a locale is present.
    if (next == nullptr) {
        const LocaleLibrary* library = LocaleLibrary::Instance();
        const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr;
        if (locale != nullptr) _xp->SetText(locale->screen.collection.item.maxLevel);
        _xpProgressbar->SetValue(1.0f);
        return;
    }
    // Both numbers are turned into floats before the division below; dividing them as integers
    // would give 0 for 50 of 200.
    const std::int32_t xp = PlayerController->Xp();
    _xp->SetText(std::to_string(xp) + "/" + std::to_string(next->xp) + " exp");
    // A next level without experience to reach would divide by zero: its bar is full.
    _xpProgressbar->SetValue(next->xp > 0 ? static_cast<float>(xp) / static_cast<float>(next->xp)
                                          : 1.0f);
}

}  // namespace kestrune::ui
