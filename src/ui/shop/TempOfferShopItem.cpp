/*
 * Presents the timed offer as a store entry and opens its details window. Preload supplies the
 * controller, the window manager and the pay callback, Load fills the entry from the record in
 * Data, and SetPrice adds the prices. OnUpdate keeps the countdown current and ties the entry's
 * visibility to the controller's active state. The details window receives the same controller and
 * callback, so a purchase begun there takes the route given to Preload.
 */
#include "ui/shop/TempOfferShopItem.h"

#include "content/drops/Drops.h"
#include "content/drops/EDropType.h"
#include "content/drops/Price.h"
#include "content/library/LocaleLibData.h"
#include "content/library/ShopLibItem.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "player/ShopOffersController.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/cards/MysticItem.h"
#include "ui/framework/WindowsManager.h"
#include "ui/rewards/UiPrice.h"
#include "ui/shop/OfferLook.h"
#include "ui/windows/WindowPicture.h"

#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

// An empty colour of the timed offer takes these.
constexpr const char* kDefaultTopColor = "#953fff";
constexpr const char* kDefaultMiddleColor = "#e6aeff";
constexpr const char* kDefaultBottomColor = "#953fff";

// The result refers to one of the two arguments, so both must outlive its use. A temporary string
// as fallback would leave it dangling.
const std::string& OrDefault(const std::string& color, const std::string& fallback) {
    return color.empty() ? fallback : color;
}

}  // namespace

void TempOfferShopItem::RegisterComponent() {
    engine::ComponentRegistry::Register<TempOfferShopItem>("TempOfferShopItem");
}

void TempOfferShopItem::Preload(ui::WindowsManager* windowsManager,
                                kestrune::ShopOffersController* shopOffersController,
                                TryPayCallback tryPayCallback) {
    _windowsManager = windowsManager;
    _shopOffersController = shopOffersController;
    _tryPayCallback = std::move(tryPayCallback);
}

void TempOfferShopItem::Load() {
    _data = dynamic_cast<const ShopLibItem*>(Data.get());
    if (_data == nullptr) return;
    OfferLook::ShowSale(*_sale, *_saleCount, _data->sale);
    // These are static so that the fallbacks are built once and the references returned by
    // OrDefault stay valid.
    static const std::string top = kDefaultTopColor;
    static const std::string middle = kDefaultMiddleColor;
    static const std::string bottom = kDefaultBottomColor;
    // Each colour falls back separately: a record with only firstColor set keeps it on top and
    // takes the defaults for the middle and bottom.
    OfferLook::ApplyColor(_bgTop, OrDefault(_data->firstColor, top));
    OfferLook::ApplyColor(_bgMiddle, OrDefault(_data->secondColor, middle));
    OfferLook::ApplyColor(_bgDown, OrDefault(_data->thirdColor, bottom));
    if (const LocaleLibData* locale = WindowPicture::Locale()) {
        _title->SetText(locale->windows.tempOfferInfo.title);
    }
    // The mystery card stands only for a card tier the offer gives.
    const Drops drops(_data->drop);
    // Stays false for an offer without a card tier, and then decides between the two pictures
    // below: the card is hidden and the chest gets the opposite flag.
    bool givesCardTier = false;
    for (const auto& item : drops.GetAllDropItems()) {
        if (item->type == static_cast<int>(EDropType::BUNDLE_CHAR_TIER)) {
            _mysticItem->LoadCharTierId(item->id);
            _mysticItem->DisableFx();
            givesCardTier = true;
        }
    }
    _mysticItem->gameObject()->SetActive(givesCardTier);
    OfferLook::PlaceChest(_chest, !givesCardTier, _chestX);
    GatherParticles();
}

void TempOfferShopItem::SetPrice(const std::vector<PriceData>& price) {
    // The button is filled before the record check, so it shows the price even if Load found no
    // shop record.
    _priceBtn->SetPrice(Price(price), *UiFactory);
    MoveTrobberUnder(*_priceBtn->gameObject());
    if (_data == nullptr) return;
    // The number is read back from the button, which is why its SetPrice call has to come first.
    // No shown price counts as 0.
    const ui::UiPrice* shown = _priceBtn->UiPrice();
    const float number = shown != nullptr ? static_cast<float>(shown->NumCount()) : 0.0f;
    OfferLook::ShowOldPrice(*_oldPriceContent, *_oldPrice, _data->priceFactor, number, "");
}

void TempOfferShopItem::SetCollected(bool isCollected) {
    _isCollected = isCollected;
    CheckButton();
}

void TempOfferShopItem::CheckButton() {
    if (_isCollected) {
        _priceBtn->SetDisableState(true);
    } else {
        _priceBtn->SetNormalState();
    }
}

void TempOfferShopItem::AddListener(ClickHandler onClick) {
    // The base class takes the caller's click handler, while the chest and info buttons get their
    // own listeners, which both lead to OnShowInfo. RemoveListener undoes all of these, so the two
    // calls belong in pairs.
    ShopBaseItem::AddListener(std::move(onClick));
    _chestHandle = _chestBtn->AddListener([this] { OnShowInfo(); });
    _infoHandle = _infoBtn->AddListener([this] { OnShowInfo(); });
}

void TempOfferShopItem::RemoveListener() {
    ShopBaseItem::RemoveListener();
    _chestBtn->RemoveListener(_chestHandle);
    _infoBtn->RemoveListener(_infoHandle);
}

void TempOfferShopItem::OnShowInfo() {
    // Until Preload has supplied a window manager, taps on the chest and info buttons do nothing.
    if (_windowsManager == nullptr) return;
    // The busy state is passed as it is at the tap, so a window opened during a purchase starts
    // with its price button disabled.
    _windowsManager->ShowTempOfferInfoWindow(_shopOffersController, _tryPayCallback,
                                             IsTrobberPlay());
}

void TempOfferShopItem::OnUpdate() {
    if (_shopOffersController == nullptr) return;
    _timer->SetText(_shopOffersController->GetTimeLeft());
    // Visibility is set on every call, not just when the offer ends, so it follows the controller
    // in both directions. Without a controller the entry is left as it is.
    gameObject()->SetActive(_shopOffersController->IsActive());
}

void TempOfferShopItem::Bind(engine::Binder& binder) {
    ShopBaseItem::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_timer", _timer);
    binder.Reference("_priceBtn", _priceBtn);
    binder.Reference("_oldPriceContent", _oldPriceContent);
    binder.Reference("_oldPrice", _oldPrice);
    binder.Reference("_sale", _sale);
    binder.Reference("_saleCount", _saleCount);
    binder.Reference("_chest", _chest);
    binder.Reference("_chestBtn", _chestBtn);
    binder.Reference("_infoBtn", _infoBtn);
    binder.Reference("_mysticItem", _mysticItem);
    binder.Reference("_bgTop", _bgTop);
    binder.Reference("_bgMiddle", _bgMiddle);
    binder.Reference("_bgDown", _bgDown);
}

}  // namespace kestrune::ui
