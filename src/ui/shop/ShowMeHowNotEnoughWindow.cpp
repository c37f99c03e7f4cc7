/*
 * Shows a pop-up whose buttons and texts both follow from one stored reason. Preload stores the
 * reason, the screens manager and the shop callback, and logs the opening; Load must come after
 * it, since SetButtons and SetText each switch on that reason. The handlers then run the way out
 * the player picks and finish in Hide, which logs the closing.
 */
#include "ui/shop/ShowMeHowNotEnoughWindow.h"

#include "content/library/LocaleLibData.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/framework/ScreensManager.h"
#include "ui/windows/PopUpAnalytics.h"
#include "ui/windows/WindowPicture.h"

#include <utility>

namespace kestrune::ui {

void ShowMeHowNotEnoughWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<ShowMeHowNotEnoughWindow>("ShowMeHowNotEnoughWindow");
}

void ShowMeHowNotEnoughWindow::Preload(ScreensManager* screensManager,
                                       ShowMeHowNotEnoughType type, Action onShopClick) {
    // Held as a plain pointer and tested before each use: without a manager the buttons change no
    // screen but still close the window.
    _screensManager = screensManager;
    _type = type;
    _onShopClick = std::move(onShopClick);
    // Logged here and not in Load, so the event goes out before any button or text is set, and
    // once for each Preload.
    PopUpAnalytics::Log(AnalyticsService.get(), PopUpStatus::Open, PopUpPlace::None,
                        PlayerController.get(), SettingsController.get());
}

void ShowMeHowNotEnoughWindow::Load() {
    Window::Load();
    SetButtons();
    SetText();
}

void ShowMeHowNotEnoughWindow::SetButtons() {
    // All four go off first, so each case only has to switch on its own and the state left by the
    // template or an earlier load does not matter. With NoCoins, shop and bet end up active, quest
    // and ok stay off.
    _shopBtn->gameObject()->SetActive(false);
    _betBtn->gameObject()->SetActive(false);
    _questBtn->gameObject()->SetActive(false);
    _okBtn->gameObject()->SetActive(false);
    switch (_type) {
        case ShowMeHowNotEnoughType::NoCoins:
            _shopBtn->gameObject()->SetActive(true);
            _betBtn->gameObject()->SetActive(true);
            break;
        case ShowMeHowNotEnoughType::NoMods:
            _shopBtn->gameObject()->SetActive(true);
            _questBtn->gameObject()->SetActive(true);
            break;
        case ShowMeHowNotEnoughType::NoFreeCards:
        case ShowMeHowNotEnoughType::NoEnergy:
            _okBtn->gameObject()->SetActive(true);
            break;
        default:
            break;
    }
}

void ShowMeHowNotEnoughWindow::SetText() {
    const LocaleLibData* locale = WindowPicture::Locale();
    // Without a locale the labels keep the texts they had; the choice of buttons is already made
    // by then.
    if (locale == nullptr) return;
    const auto& texts = locale->windows.showMeHowNotEnough;
    _shopBtn->SetText(texts.shopBtn);
    _betBtn->SetText(texts.betBtn);
    _questBtn->SetText(texts.questBtn);
    _okBtn->SetText(texts.okBtn);
    // The parameter is auto, so a text group of any type fits as long as it has a title and a
    // description.
    const auto apply = [this](const auto& group) {
        _title->SetText(group.title);
        _description->SetText(group.description);
    };
    switch (_type) {
        case ShowMeHowNotEnoughType::NoCoins: apply(texts.notEnoughCoins); break;
        case ShowMeHowNotEnoughType::NoMods: apply(texts.notEnoughMods); break;
        case ShowMeHowNotEnoughType::NoFreeCards: apply(texts.notEnoughFreeCards); break;
        case ShowMeHowNotEnoughType::NoEnergy: apply(texts.notEnoughEnergy); break;
        default: break;
    }
}

void ShowMeHowNotEnoughWindow::Hide(Action onDone) {
    Window::Hide(std::move(onDone));
    // On every call, also one the base ignores while the window is already hiding.
    PopUpAnalytics::Log(AnalyticsService.get(), PopUpStatus::Close, PopUpPlace::None,
                        PlayerController.get(), SettingsController.get());
}

void ShowMeHowNotEnoughWindow::Bind(engine::Binder& binder) {
    // The base binds its own fields first. Each string is the field's name in the template, so
    // renaming one means changing both places.
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_shopBtn", _shopBtn);
    binder.Reference("_betBtn", _betBtn);
    binder.Reference("_questBtn", _questBtn);
    binder.Reference("_okBtn", _okBtn);
}

void ShowMeHowNotEnoughWindow::AttachListeners() {
    // The listeners capture a bare this, so they must be removed before the window goes. The
    // handles are kept because RemoveListener needs them.
    _closeHandle = _closeBtn->AddListener([this] { OnCloseBtnClick(); });
    _shopHandle = _shopBtn->AddListener([this] { OnShopBtnClick(); });
    _betHandle = _betBtn->AddListener([this] { OnBetBtnClick(); });
    _questHandle = _questBtn->AddListener([this] { OnQuestBtnClick(); });
    _okHandle = _okBtn->AddListener([this] { OnOkBtnClick(); });
}

void ShowMeHowNotEnoughWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeHandle);
    _shopBtn->RemoveListener(_shopHandle);
    _betBtn->RemoveListener(_betHandle);
    _questBtn->RemoveListener(_questHandle);
    _okBtn->RemoveListener(_okHandle);
}

void ShowMeHowNotEnoughWindow::OnShopBtnClick() {
    // Runs before the screen changes, and also when there is no screens manager. An empty callback
    // is allowed.
    if (_onShopClick) _onShopClick();
    // Whatever is missing, the shop opens at its coins.
    if (_screensManager != nullptr) {
        _screensManager->SwitchToShop(SlideDirection::None, PaymantPlace::Soft,
                                      ShopAssortmentType::Coins);
    }
    Hide(nullptr);
}

void ShowMeHowNotEnoughWindow::OnBetBtnClick() {
    if (_screensManager != nullptr) _screensManager->SwitchToBet(SlideDirection::None);
    Hide(nullptr);
}

void ShowMeHowNotEnoughWindow::OnQuestBtnClick() {
    if (_screensManager != nullptr) _screensManager->SwitchToDailyQuest(SlideDirection::None);
    Hide(nullptr);
}

// Acknowledging leads nowhere else: it does the same as the close button.
void ShowMeHowNotEnoughWindow::OnOkBtnClick() { Hide(nullptr); }

void ShowMeHowNotEnoughWindow::OnCloseBtnClick() { Hide(nullptr); }

}  // namespace kestrune::ui
