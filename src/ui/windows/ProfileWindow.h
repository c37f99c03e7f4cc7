#pragma once

#include "platform/broker/IPublisher.h"
#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace kestrune {
class RateUsController;
enum class EStateType : std::int32_t;
enum class ModePlace : std::int32_t;
}  // namespace kestrune

namespace kestrune::ui {

class DummyBtn;
class TextBtn;
class ToggleSlideButton;

// The settings page: the player's level, experience and id, the client and server versions,
// the music, sound, parallax and vibration switches, and the ways to the language choice, the
// privacy policy, the terms of use, the support page and the community page. A confirmed
// language change stores the language and quits the application: the new language takes
// effect at the next start.
//
// Template fields: the base's, "_title", "_closeBtn", "_settingsTitle", "_musicTitle",
// "_musicToggle", "_soundTitle", "_soundToggle", "_parallaxTitle", "_parallaxToggle",
// "_vibrationTitle", "_vibrationToggle", "_languageTitle", "_languageBtn", "_termsOfUseBtn",
// "_privacyPolicyBtn", "_discordBtn", "_supportTitle", "_supportBtn", "_level", "_xp",
// "_xpProgressbar" (a slider from 0 to 1), "_userId", "_buildVersion", "_serverVersion".
class ProfileWindow : public Window {
public:
    using ReloadPublisher = broker::IPublisher<kestrune::EStateType, bool>;

    static void RegisterComponent();

    // Stores both (kept for the window's owner, unused here) and logs the open event.
    void Preload(std::shared_ptr<kestrune::RateUsController> rateUsController,
                 std::shared_ptr<ReloadPublisher> reloadPublisher);

    void Load() override;
    void InitToggleButtons();
    // The base's, then the close event: on every call.
    void Hide(Action onDone) override;

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnCloseBtnClick();
    void OnLanguageBtnClick();
    void OnSupportBtnClick();
    void OnMusicToggleClick();
    void OnSoundToggleClick();
    void OnParallaxToggleClick();
    void OnVibrationToggleClick();
    void OnPrivacyPolicyClick();
    void OnTermsOfUseClick();
    void OnDiscordBtnClick();
    void ChangeLanguage(const std::string& lang);
    void LogSwitch(kestrune::ModePlace place, bool isOn);
    void FillExperience();

    engine::Ref<engine::Text> _title;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<engine::Text> _settingsTitle;
    engine::Ref<engine::Text> _musicTitle;
    engine::Ref<ToggleSlideButton> _musicToggle;
    engine::Ref<engine::Text> _soundTitle;
    engine::Ref<ToggleSlideButton> _soundToggle;
    engine::Ref<engine::Text> _parallaxTitle;
    engine::Ref<ToggleSlideButton> _parallaxToggle;
    engine::Ref<engine::Text> _vibrationTitle;
    engine::Ref<ToggleSlideButton> _vibrationToggle;
    engine::Ref<engine::Text> _languageTitle;
    engine::Ref<TextBtn> _languageBtn;
    engine::Ref<TextBtn> _termsOfUseBtn;
    engine::Ref<TextBtn> _privacyPolicyBtn;
    engine::Ref<TextBtn> _discordBtn;
    engine::Ref<engine::Text> _supportTitle;
    engine::Ref<TextBtn> _supportBtn;
    engine::Ref<engine::Text> _level;
    engine::Ref<engine::Text> _xp;
    engine::Ref<engine::Slider> _xpProgressbar;
    engine::Ref<engine::Text> _userId;
    engine::Ref<engine::Text> _buildVersion;
    engine::Ref<engine::Text> _serverVersion;
    std::shared_ptr<ReloadPublisher> _reloadPublisher;
    std::shared_ptr<kestrune::RateUsController> _rateUsController;

    BaseBtn::ListenerHandle _closeHandle = 0;
    BaseBtn::ListenerHandle _languageHandle = 0;
    BaseBtn::ListenerHandle _supportHandle = 0;
    BaseBtn::ListenerHandle _musicHandle = 0;
    BaseBtn::ListenerHandle _soundHandle = 0;
    BaseBtn::ListenerHandle _parallaxHandle = 0;
    BaseBtn::ListenerHandle _vibrationHandle = 0;
    BaseBtn::ListenerHandle _privacyHandle = 0;
    BaseBtn::ListenerHandle _termsHandle = 0;
    BaseBtn::ListenerHandle _discordHandle = 0;
};

}  // namespace kestrune::ui
