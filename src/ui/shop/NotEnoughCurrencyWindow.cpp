/*
 * Runs a pop-up that says a currency is short and leads to the shop. Preload takes the screens
 * manager and the callback that the shop button later uses, and logs the opening; Load fills the
 * labels with texts from the derived class. Both buttons end in Hide, which logs the closing.
 */
#include "ui/shop/NotEnoughCurrencyWindow.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/framework/ScreensManager.h"
#include "ui/windows/PopUpAnalytics.h"
#include "ui/windows/WindowPicture.h"

#include <utility>

namespace kestrune::ui {

void NotEnoughCurrencyWindow::Preload(ScreensManager* screensManager, Action onShopClick) {
    _screensManager = screensManager;
    _onShopClick = std::move(onShopClick);
    PopUpAnalytics::Log(AnalyticsService.get(), PopUpStatus::Open,
                        PopUpPlace::Collection_no_currency, PlayerController.get(),
                        SettingsController.get());
}

void NotEnoughCurrencyWindow::Load() {
    Window::Load();
    // LocaleTexts needs a loaded locale, since its overrides dereference it; without one the
    // window still loads, with its labels left as they were.
    if (WindowPicture::Locale() == nullptr) return;
    const Texts texts = LocaleTexts();
    _title->SetText(texts.title);
    _description->SetText(texts.description);
    _shopBtn->SetText(texts.shopBtn);
}

void NotEnoughCurrencyWindow::Hide(Action onDone) {
    Window::Hide(std::move(onDone));
    // On every call, also one the base ignores while the window is already hiding.
    PopUpAnalytics::Log(AnalyticsService.get(), PopUpStatus::Close,
                        PopUpPlace::Collection_no_currency, PlayerController.get(),
                        SettingsController.get());
}

void NotEnoughCurrencyWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_shopBtn", _shopBtn);
}

void NotEnoughCurrencyWindow::AttachListeners() {
    _closeHandle = _closeBtn->AddListener([this] { OnCloseBtnClick(); });
    _shopHandle = _shopBtn->AddListener([this] { OnShopBtnClick(); });
}

// Uses the handles stored by AttachListeners, so that must have run before.
void NotEnoughCurrencyWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeHandle);
    _shopBtn->RemoveListener(_shopHandle);
}

// The opener's callback runs first, then the shop is opened, then the window hides. Callback and
// manager may each be absent; the window closes either way.
void NotEnoughCurrencyWindow::OnShopBtnClick() {
    if (_onShopClick) _onShopClick();
    if (_screensManager != nullptr) {
        const ShopEntry entry = Entry();
        _screensManager->SwitchToShop(SlideDirection::None, entry.place, entry.section);
    }
    Hide(nullptr);
}

void NotEnoughCurrencyWindow::OnCloseBtnClick() { Hide(nullptr); }

}  // namespace kestrune::ui
