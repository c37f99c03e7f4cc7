/*
 * Asks for an age on a slider and closes with its callback once a high enough age is confirmed.
 * Slider moves and Load both go through OnSliderValueChange, which redraws the age label and
 * switches the confirm button. A confirm reads the slider afresh, then either stores the age and
 * hides the window or opens an alert and leaves the window as it was. Bind must come before Load
 * and AttachListeners, as both use the widgets unchecked.
 */
#include "ui/windows/WelcomeWindow.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/StartAgeEvent.h"
#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "player/PlayerController.h"
#include "ui/buttons/TextBtn.h"
#include "ui/framework/WindowsManager.h"

#include <fmt/format.h>

#include <cstdint>
#include <utility>

namespace kestrune::ui {
namespace {

// Ages above this may go on.
constexpr float kMinimalAge = 17.0f;

// Null when there is no library or no locale in it. Load then keeps the template's labels, and
// ConfirmBtnClick falls back to default alert texts.
const LocaleLibData* CurrentLocale() {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    return library != nullptr ? library->Locale() : nullptr;
}

}  // namespace

void WelcomeWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<WelcomeWindow>("WelcomeWindow");
}

void WelcomeWindow::Preload(Action onClose) {
    _onClose = std::move(onClose);
    // Preloading waits for the confirm button's callback; a tap beside the window must not end
    // the window without it.
    _closeByHider = false;
}

void WelcomeWindow::Load() {
    if (const LocaleLibData* locale = CurrentLocale()) {
        const auto& texts = locale->windows.welcome;
        _title->SetText(texts.title);
        _subtitle->SetText(texts.subtitle);
        _privacy->SetText(texts.privacy);
        _confirmBtn->SetText(texts.confirmBtn);
    }
    _slider->SetValueWithoutNotify(0.0f);
    // The silent reset above calls no listener, so this direct call brings the label to 0 and
    // starts the button disabled.
    OnSliderValueChange(0.0f);
}

void WelcomeWindow::GoBack() {}

void WelcomeWindow::OnSwipe(Swipe) {}

void WelcomeWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_subtitle", _subtitle);
    binder.Reference("_confirmBtn", _confirmBtn);
    binder.Reference("_slider", _slider);
    binder.Reference("_ageText", _ageText);
    binder.Reference("_privacy", _privacy);
}

void WelcomeWindow::AttachListeners() {
    _sliderHandle =
        _slider->onValueChanged().AddListener([this](float value) { OnSliderValueChange(value); });
    _confirmHandle = _confirmBtn->AddListener([this] { ConfirmBtnClick(); });
}

void WelcomeWindow::DetachListeners() {
    _slider->onValueChanged().RemoveListener(_sliderHandle);
    _confirmBtn->RemoveListener(_confirmHandle);
}

void WelcomeWindow::OnSliderValueChange(float value) {
    std::string text = fmt::format("{}", value);
    // The plus marks the end of the range: with a maximum of 60, 60 reads 60+ and 59 reads 59.
    if (value == _slider->maxValue()) text += "+";
    _ageText->SetText(text);
    if (value > 0.0f) {
        _confirmBtn->SetNormalState();
    } else {
        _confirmBtn->SetDisableState(true);
    }
}

void WelcomeWindow::ConfirmBtnClick() {
    const float value = _slider->value();
    // Logged ahead of the age check, so refused ages are recorded too.
    if (AnalyticsService) {
        AnalyticsService->LogEvent(
            StartAgeEvent(value, PlayerController.get(), SettingsController.get()));
    }
    // Strictly above: 18 passes, 17 gets the alert. Without a player controller nothing is stored,
    // yet the window still closes.
    if (value > kMinimalAge) {
        if (PlayerController) PlayerController->SetAge(static_cast<std::int32_t>(value));
        Hide(_onClose);
        return;
    }
    const LocaleLibData* locale = CurrentLocale();
    const LocaleLibData::Windows::Welcome::Alert texts =
        locale != nullptr ? locale->windows.welcome.alert
                          : LocaleLibData::Windows::Welcome::Alert{};
    WindowsManager->ShowAlert(texts.title, texts.description, texts.btn, nullptr, PopUpPlace::None);
}

}  // namespace kestrune::ui
