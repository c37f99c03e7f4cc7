/*
 * Runs the purchase of a slot from the price check to the server's answer. CheckBuy sets the look
 * of the ok button from the player's means at load, and OnOkBtnClick checks again at the tap, then
 * either debits and sends the request or leads to the window for the missing currency.
 * _isOkBtnClick spans the time from tap to answer, and _isHided tells a late answer that the
 * window is already closing. The answer's callbacks work on copies and a Ref, not on a bare this.
 */
#include "ui/shop/SlotBuyWindow.h"

#include "app/analytics/AddCharSlotEvent.h"
#include "app/analytics/AnalyticsService.h"
#include "content/library/LocaleLibData.h"
#include "content/library/ShopLibItem.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Text.h"
#include "player/GameController.h"
#include "server/responses/ShopBuyResponse.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/framework/WindowsManager.h"
#include "ui/widgets/LightAnimation.h"
#include "ui/windows/WindowPicture.h"

#include <string>
#include <utility>
#include <vector>

namespace kestrune::ui {

void SlotBuyWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<SlotBuyWindow>("SlotBuyWindow");
}

void SlotBuyWindow::Preload(kestrune::GameController* gameController,
                            std::shared_ptr<UiFactory> uiFactory, ScreensManager* screensManager,
                            std::shared_ptr<kestrune::AnalyticsService> analyticsService,
                            std::shared_ptr<kestrune::ShopLibItem> shopLibItem,
                            std::function<void(std::int32_t)> onShopBuy, Action onOkCanBuyClick) {
    _gameController = gameController;
    _uiFactory = std::move(uiFactory);
    _screensManager = screensManager;
    // A null argument keeps the service the window already has; the other members are overwritten
    // even by null.
    if (analyticsService) AnalyticsService = std::move(analyticsService);
    _shopLibItem = std::move(shopLibItem);
    _onShopBuy = std::move(onShopBuy);
    _onOkCanBuyClick = std::move(onOkCanBuyClick);
}

void SlotBuyWindow::Load() {
    Window::Load();
    SetText();
    // Must come before CheckBuy, which shows or hides this same animation.
    _lightAnimationBuy->Init();
    CheckBuy();
}

void SlotBuyWindow::SetText() {
    const LocaleLibData* locale = WindowPicture::Locale();
    if (locale == nullptr) return;
    const auto& texts = locale->windows.slotBuy;
    _title->SetText(texts.title);
    _description->SetText(texts.description);
    _cancelBtn->SetText(texts.cancelBtn);
    _okBtn->SetText(texts.okBtn);
    // The slot's captions are taken from the empty item of the collection screen, so the two
    // places read alike.
    _topSlotText->SetText(locale->screen.collection.item.empty.topText);
    _bottomSlotText->SetText(locale->screen.collection.item.empty.bottomText);
}

void SlotBuyWindow::CheckBuy() {
    // Without a record the price is a default one, and OnOkBtnClick ignores the taps.
    _price = _shopLibItem ? kestrune::Price(_shopLibItem->price) : kestrune::Price();
    if (_uiFactory) _okBtn->SetPrice(_price, *_uiFactory);
    _lightAnimationBuy->Show();
    // CheckPrice needs somewhere to write the currency; only the tap handler reads it.
    std::string currencyId;
    if (_gameController != nullptr && _gameController->CheckPrice(_price, currencyId)) {
        _okBtn->SetNormalState();
    } else {
        // Still tappable: the tap tells what is missing.
        _okBtn->SetDisableState(false);
        _lightAnimationBuy->Hide();
    }
}

void SlotBuyWindow::AttachListeners() {
    _closeHandle = _closeBtn->AddListener([this] { OnCloseBtnClick(); });
    _cancelHandle = _cancelBtn->AddListener([this] { OnCloseBtnClick(); });
    _okHandle = _okBtn->AddListener([this] { OnOkBtnClick(); });
}

void SlotBuyWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeHandle);
    _cancelBtn->RemoveListener(_cancelHandle);
    _okBtn->RemoveListener(_okHandle);
}

void SlotBuyWindow::OnCloseBtnClick() { Hide(nullptr); }

void SlotBuyWindow::OnOkBtnClick() {
    // The flag is set before anything else runs, so a second tap cannot debit twice while the
    // answer is awaited.
    if (_isOkBtnClick || !_shopLibItem) return;
    _isOkBtnClick = true;
    std::string currencyId;
    // Asked anew and not remembered from CheckBuy, as the balance may have changed since the
    // window was loaded.
    if (_gameController != nullptr && _gameController->CheckPrice(_price, currencyId)) {
        if (_onOkCanBuyClick) _onOkCanBuyClick();
        kestrune::GameController::ShowLogShopWriteOff("slotBuy", _shopLibItem->id);
        // The debit comes before the request, so the balance already lacks the price while the
        // server works; the failure callback below gives the same amount back.
        _gameController->PayPrice(_price);
        const engine::Ref<SlotBuyWindow> self(this);
        // What the answer needs outlives the window: the collection hears of the slot even when
        // the window was closed meanwhile.
        auto onShopBuy = _onShopBuy;
        auto analytics = AnalyticsService;
        auto player = PlayerController;
        auto settings = SettingsController;
        // Copied, so the refund and the logged event use exactly the amount debited here, whatever
        // _price holds later. A debit of 50 is refunded as 50.
        const kestrune::Price price = _price;
        const std::int32_t shopId = _shopLibItem->id;
        _gameController->ShopBuy(
            shopId, 1,
            [self, onShopBuy, analytics, player, settings, price, shopId](
                std::int32_t, const ShopBuyResponse&, const std::vector<ResponseDrop>&) {
                if (analytics) {
                    analytics->LogEvent(AddCharSlotEvent(price, player.get(), settings.get()));
                }
                // The event and this report come before the test for the window, so they happen
                // even when the Ref turns out null.
                if (onShopBuy) onShopBuy(shopId);
                SlotBuyWindow* window = self.get();
                if (window == nullptr) return;
                window->_isOkBtnClick = false;
                // If the player closed the window while waiting, it is not hidden a second time.
                // Otherwise the listeners go first, so no tap reaches the handlers during the
                // closing.
                if (!window->_isHided) {
                    window->DetachListeners();
                    window->Hide(nullptr);
                }
            },
            // The game controller runs this only while it lives.
            [self, game = _gameController, price] {
                // Nothing bought: the price comes back and the button reacts again.
                game->RefundPrice(price);
                if (self) self->_isOkBtnClick = false;
            });
        return;
    }
    if (WindowsManager != nullptr) {
        const engine::Ref<SlotBuyWindow> self(this);
        // Called later from another window, by which time this one may be gone, hence the Ref.
        Action close = [self] {
            if (self) self->OnCloseBtnClick();
        };
        // The id written by CheckPrice picks the window. Any other id, or an empty one because
        // there is no game controller, opens nothing.
        if (currencyId == "currency1") {
            WindowsManager->ShowNotEnoughDiamonds(_screensManager, std::move(close));
        } else if (currencyId == "currency2") {
            WindowsManager->ShowNotEnoughCoins(_screensManager, std::move(close));
        }
    }
    // No request was sent on this path, so the button has to react again at once.
    _isOkBtnClick = false;
}

void SlotBuyWindow::Hide(Action onDone) {
    // Set before the base runs, so an answer arriving from here on sees the window as closing.
    _isHided = true;
    Window::Hide(std::move(onDone));
    if (_lightAnimationBuy) _lightAnimationBuy->Hide();
}

void SlotBuyWindow::Dispose() {
    Window::Dispose();
    if (_lightAnimationBuy) _lightAnimationBuy->Dispose();
    // Releases whatever the callbacks captured. A purchase still under way holds its own copy of
    // _onShopBuy and can report all the same.
    _onShopBuy = nullptr;
    _onOkCanBuyClick = nullptr;
}

void SlotBuyWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_topSlotText", _topSlotText);
    binder.Reference("_bottomSlotText", _bottomSlotText);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_cancelBtn", _cancelBtn);
    binder.Reference("_okBtn", _okBtn);
    binder.Reference("_lightAnimationBuy", _lightAnimationBuy);
}

}  // namespace kestrune::ui
