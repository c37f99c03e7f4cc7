/*
 * Runs a small pop-up that leads to the shop's chests. Preload stores where to go and whom to
 * tell, and Load fills the labels from the current locale; Bind must have connected the labels and
 * buttons before texts or listeners are set. Both buttons end in Hide(nullptr), and the shop
 * button does its other work first.
 */
#include "ui/windows/ChestBuyWindow.h"

#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/TextBtn.h"
#include "ui/framework/ScreensManager.h"
#include "ui/windows/WindowPicture.h"

#include <utility>

namespace kestrune::ui {

void ChestBuyWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<ChestBuyWindow>("ChestBuyWindow");
}

void ChestBuyWindow::Preload(ScreensManager* screensManager, Action onShopClick) {
    _screensManager = screensManager;
    _onShopClick = std::move(onShopClick);
}

void ChestBuyWindow::Load() { SetText(); }

void ChestBuyWindow::SetText() {
    const LocaleLibData* locale = WindowPicture::Locale();
    // Without a locale the labels keep what the template holds; the buttons still work, since
    // their handlers need no texts.
    if (locale == nullptr) return;
    const auto& texts = locale->windows.chestBuy;
    _title->SetText(texts.title);
    _description->SetText(texts.description);
    _shopBtn->SetText(texts.shopBtn);
    _closeBtn->SetText(texts.closeBtn);
}

void ChestBuyWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_shopBtn", _shopBtn);
}

void ChestBuyWindow::AttachListeners() {
    _closeHandle = _closeBtn->AddListener([this] { Hide(nullptr); });
    _shopHandle = _shopBtn->AddListener([this] { OnShopBtnClick(); });
}

void ChestBuyWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeHandle);
    _shopBtn->RemoveListener(_shopHandle);
}

void ChestBuyWindow::OnShopBtnClick() {
    // The callback comes before the switch, so the opener reacts before the shop is asked for.
    // Without a screens manager the click comes down to the callback and the close.
    if (_onShopClick) _onShopClick();
    if (_screensManager != nullptr) {
        _screensManager->SwitchToShop(SlideDirection::None, PaymantPlace::Manual,
                                      ShopAssortmentType::Chests);
    }
    Hide(nullptr);
}

}  // namespace kestrune::ui
