/*
 * Offers to fill the player's energy for a price that grows with the points missing. Preload
 * stores the controllers and logs the opening, then Load works out _price and shows it, and the
 * same _price is later checked, paid and, if the request fails, refunded. A buy click detaches the
 * listeners, pays and sends the request; the reply either fills the energy and hides the window or
 * restores both the money and the listeners. Hide tells the opener once how it ended, using the
 * flags the reply has set.
 */
#include "ui/windows/EnergyBuyWindow.h"

#include "content/library/LocaleLibrary.h"
#include "content/library/ShopLibItem.h"
#include "content/library/ShopLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "player/EnergyController.h"
#include "player/GameController.h"
#include "server/responses/ShopBuyResponse.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/widgets/LightAnimation.h"
#include "ui/windows/INotEnoughWindows.h"
#include "ui/windows/PopUpAnalytics.h"
#include "ui/windows/RequestFailedAlert.h"
#include "ui/windows/WindowPicture.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace kestrune::ui {

void EnergyBuyWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<EnergyBuyWindow>("EnergyBuyWindow");
}

void EnergyBuyWindow::Preload(std::shared_ptr<kestrune::EnergyController> energyController,
                              kestrune::GameController* gameController,
                              std::shared_ptr<UiFactory> uiFactory, ScreensManager* screensManager,
                              Closed onClose) {
    _energyController = std::move(energyController);
    _gameController = gameController;
    _uiFactory = std::move(uiFactory);
    _screensManager = screensManager;
    _onClose = std::move(onClose);
    LogPopUp(true);
}

void EnergyBuyWindow::SetNotEnoughWindows(INotEnoughWindows* notEnoughWindows) {
    _notEnoughWindows = notEnoughWindows;
}

void EnergyBuyWindow::Load() {
    // Checked up front, because the price, the counts and the purchase use both pointers without
    // asking again.
    if (!_energyController || _gameController == nullptr) {
        throw std::logic_error("EnergyBuyWindow: no energy or game controller");
    }
    if (const LocaleLibData* locale = WindowPicture::Locale()) {
        _title->SetText(locale->windows.energyBuy.title);
        _description->SetText(locale->windows.energyBuy.description);
        _cancelBtn->SetText(locale->shared.buttons.cancel);
    }
    ShopLibrary* shop = ShopLibrary::Instance();
    if (shop == nullptr) throw std::runtime_error("EnergyBuyWindow: no shop library");
    // Keeps a pointer into the library, which the buy click reads again, so the item must stay in
    // place while the window lives.
    _shopLibItem = &shop->GetFullEnergyItem();
    // A copy, so that scaling it leaves the library's item alone. Only Currency1 is scaled: a
    // library price of 2 with 7 points missing gives 14, and with none missing it gives 0.
    _price = Price(_shopLibItem->price);
    // The library's price is per missing point.
    _price.Currency1.value *= _energyController->CountToFull();
    // Without a factory the button keeps the price it had, while _price still holds what a click
    // will charge.
    if (_uiFactory) _buyBtn->SetPrice(_price, *_uiFactory);
    _currentCount->SetText(std::to_string(_energyController->Count()));
    _maxCount->SetText(std::to_string(_energyController->Max()));

    _lightAnimationBuy->Init();
    CheckAdv();
    // Comes after both counts are written, so the row is laid out for the new texts.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_countContent.get());
}

void EnergyBuyWindow::CheckAdv() {
    _lightAnimationBuy->Show();
    _advBtn->gameObject()->SetActive(false);
    _buyBtn->gameObject()->SetActive(true);
    std::string currencyId;
    // The light is switched on first and goes out again when the price cannot be paid. The
    // currency name is not needed here; the click handler asks for it again.
    if (_gameController->CheckPrice(_price, currencyId)) {
        _buyBtn->SetNormalState();
    } else {
        _buyBtn->SetDisableState(true);
        _lightAnimationBuy->Hide();
    }
}

void EnergyBuyWindow::Hide(Action onDone) {
    _lightAnimationBuy->Hide();
    // The opener hears the close once, from the Hide that starts the hide animation.
    const bool closing = !_closeReported && _canvasGroup->interactable();
    Window::Hide(std::move(onDone));
    if (closing) {
        // Set before the callback runs, so an _onClose that calls Hide again is not told a second
        // time.
        _closeReported = true;
        if (_onClose) _onClose(_buySuccess, _isAds);
    }
    // Logged on each call, even one that did not start a close.
    LogPopUp(false);
}

void EnergyBuyWindow::Dispose() {
    // The reference can already be empty when the window is torn down, hence the check.
    if (_lightAnimationBuy) _lightAnimationBuy->Dispose();
    Window::Dispose();
}

void EnergyBuyWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_buyBtn", _buyBtn);
    binder.Reference("_advBtn", _advBtn);
    binder.Reference("_cancelBtn", _cancelBtn);
    binder.Reference("_countContent", _countContent);
    binder.Reference("_currentCount", _currentCount);
    binder.Reference("_maxCount", _maxCount);
    binder.Reference("_lightAnimationBuy", _lightAnimationBuy);
}

void EnergyBuyWindow::AttachListeners() {
    // A second attach would overwrite the handles, and the first listeners could then no longer be
    // removed.
    if (_listening) return;
    _listening = true;
    _closeHandle = _closeBtn->AddListener([this] { OnCloseBtnClick(); });
    _cancelHandle = _cancelBtn->AddListener([this] { OnCloseBtnClick(); });
    _buyHandle = _buyBtn->AddListener([this] { OnBuyBtnClick(); });
}

void EnergyBuyWindow::DetachListeners() {
    // A purchase detaches early, so a later call can find nothing left to remove.
    if (!_listening) return;
    _listening = false;
    _closeBtn->RemoveListener(_closeHandle);
    _cancelBtn->RemoveListener(_cancelHandle);
    _buyBtn->RemoveListener(_buyHandle);
}

void EnergyBuyWindow::OnCloseBtnClick() { Hide(nullptr); }

void EnergyBuyWindow::OnBuyBtnClick() {
    std::string currencyId;
    // Checked again at the click, since the balance can change after Load. CheckPrice reports the
    // currency that falls short in currencyId, which picks the notice to show; with another id, or
    // with no INotEnoughWindows set, the click does nothing and the window stays open.
    if (!_gameController->CheckPrice(_price, currencyId)) {
        if (_notEnoughWindows == nullptr) return;
        if (currencyId == "currency1") {
            _notEnoughWindows->ShowNotEnoughDiamonds(_screensManager, nullptr);
        } else if (currencyId == "currency2") {
            _notEnoughWindows->ShowNotEnoughCoins(_screensManager, nullptr);
        }
        return;
    }
    // No second purchase.
    DetachListeners();
    const std::int32_t shopId = _shopLibItem->id;
    kestrune::GameController::ShowLogShopWriteOff("energyBuy", shopId);
    const std::int32_t count = _energyController->CountToFull();
    // Paid before the request goes out, so the same money cannot be spent elsewhere while the
    // reply is pending; the failure callback gives it back.
    _gameController->PayPrice(_price);
    // The reply can come after the window is gone, and self then yields null. What must happen
    // regardless therefore uses captured values and no members: the energy to fill and the price
    // to refund. The captured shared_ptr keeps the energy controller alive, but gameController is
    // a plain pointer and has to outlive the request.
    const engine::Ref<EnergyBuyWindow> self(this);
    kestrune::GameController* gameController = _gameController;
    const Price price = _price;
    // On success the flags are set before Hide, because Hide passes them to _onClose, and the
    // listeners stay detached. On failure AttachListeners undoes the detach made above, so the
    // player can try again or close; the alert is shown only if there is a WindowsManager to show
    // it.
    _gameController->ShopBuy(
        shopId, count,
        [self, energy = _energyController](std::int32_t, const ShopBuyResponse&,
                                           const std::vector<ResponseDrop>&) {
            // Paid for: the energy is filled even when the window was closed meanwhile.
            energy->FillMax();
            EnergyBuyWindow* window = self.get();
            if (window == nullptr) return;
            window->_buySuccess = true;
            window->_isAds = false;
            window->Hide(nullptr);
        },
        [self, gameController, price] {
            // The server took nothing: the price comes back and the window takes taps again.
            gameController->RefundPrice(price);
            EnergyBuyWindow* window = self.get();
            if (window == nullptr) return;
            window->AttachListeners();
            if (window->WindowsManager) ShowRequestFailedAlert(*window->WindowsManager);
        });
}

void EnergyBuyWindow::LogPopUp(bool open) {
    PopUpAnalytics::Log(AnalyticsService.get(), open ? PopUpStatus::Open : PopUpStatus::Close,
                        PopUpPlace::Noenergy, PlayerController.get(), SettingsController.get());
}

}  // namespace kestrune::ui
