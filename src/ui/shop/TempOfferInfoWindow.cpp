/*
 * Shows the current timed offer in a window and passes a purchase on through a callback. Preload
 * takes the offer from the controller and collects its drops; Load then fills the card, sale badge
 * and prices from them and sets the button state. From there Update polls the controller for the
 * remaining time and closes the window when the offer is no longer active. Preload must come
 * before Load, and Bind before both, since Preload already writes to the labels.
 */
#include "ui/shop/TempOfferInfoWindow.h"

#include "content/drops/Drops.h"
#include "content/drops/EDropType.h"
#include "content/drops/Price.h"
#include "content/library/LocaleLibData.h"
#include "content/library/ShopLibItem.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/haptics/Haptics.h"
#include "platform/tween/Sequence.h"
#include "player/ShopOffersController.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/cards/MysticItem.h"
#include "ui/rewards/UiPrice.h"
#include "ui/shop/OfferLook.h"
#include "ui/windows/WindowPicture.h"

#include <utility>

namespace kestrune::ui {
namespace {
using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;
}  // namespace

void TempOfferInfoWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<TempOfferInfoWindow>("TempOfferInfoWindow");
}

void TempOfferInfoWindow::Preload(kestrune::ShopOffersController* shopOffersController,
                                  std::shared_ptr<UiFactory> uiFactory,
                                  TryPayCallback tryPayCallback, bool isTrobberPlay) {
    _shopOffersController = shopOffersController;
    _tryPayCallback = std::move(tryPayCallback);
    _uiFactory = std::move(uiFactory);
    // The offer is fetched once and held by shared pointer, so the window keeps showing this
    // record even if the controller moves on to another.
    _data = _shopOffersController != nullptr ? _shopOffersController->CurrentShopLibItem()
                                             : nullptr;
    // The list is created even without an offer, so LoadDrops can walk it unchecked and simply
    // finds nothing.
    _drops = std::make_shared<kestrune::Drops>();
    if (_data) _drops->AddToDrops(_data->drop);
    if (const LocaleLibData* locale = WindowPicture::Locale()) {
        _tapText->SetText(locale->windows.tapText);
        _title->SetText(locale->windows.tempOfferInfo.title);
        _descriptionCard->SetText(locale->windows.tempOfferInfo.descriptionCard);
        _descriptionMods->SetText(locale->windows.tempOfferInfo.descriptionMods);
    }
    _isTrobberPlay = isTrobberPlay;
}

void TempOfferInfoWindow::Load() {
    Window::Load();
    haptics::Haptics::Haptic(haptics::HapticTypes::LightImpact);
    ShowTitleAllRewards(nullptr);
    LoadDrops();
    TryShowSale();
    if (_data) SetPrice(_data->price);
    CheckButton();
}

void TempOfferInfoWindow::ShowTitleAllRewards(Action onDone) {
    // An earlier run is killed first, otherwise two sequences would drive the scale of the same
    // title.
    if (_showTitleAllRewardsSequence) _showTitleAllRewardsSequence->Kill();
    _showTitleAllRewardsSequence = tween::Sequence::Create();
    // Insert places each tween at a start time in seconds. The title grows to 1.1 from 0 to 0.119,
    // then the second tween starts where the first ends and brings it back to 1.0, finishing at
    // 0.119 + 0.085 = 0.204.
    _showTitleAllRewardsSequence->Insert(
        0.0f, Dbg::DOScaleDbg(_titleRect.get(), "TempOfferInfoWindow :: ShowTitleAllRewards (1)",
                              1.1f, 0.119f));
    _showTitleAllRewardsSequence->Insert(
        0.119f, Dbg::DOScaleDbg(_titleRect.get(),
                                "TempOfferInfoWindow :: ShowTitleAllRewards (2)", 1.0f, 0.085f));
    _showTitleAllRewardsSequence->OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void TempOfferInfoWindow::LoadDrops() {
    for (const auto& item : _drops->GetAllDropItems()) {
        // Only card tier drops feed the card view; drops of other types are passed over here.
        if (item->type == static_cast<int>(EDropType::BUNDLE_CHAR_TIER)) {
            _mysticItem->LoadCharTierId(item->id);
        }
    }
}

void TempOfferInfoWindow::TryShowSale() {
    // Without an offer the badge gets a sale of 0.
    OfferLook::ShowSale(*_sale, *_saleCount, _data ? _data->sale : 0);
}

void TempOfferInfoWindow::SetPrice(const std::vector<PriceData>& price) {
    // The button must have its price first, because TryShowOldPrice reads the number back from it.
    // The factory is dereferenced here, so Preload needs a real one whenever there is an offer.
    _priceBtn->SetPrice(Price(price), *_uiFactory);
    TryShowOldPrice(_data ? _data->priceFactor : 0.0f);
}

void TempOfferInfoWindow::TryShowOldPrice(float priceFactor) {
    // A button without a shown price counts as 0. The empty last argument means that no currency
    // text goes with the old price.
    const ui::UiPrice* shown = _priceBtn->UiPrice();
    const float number = shown != nullptr ? static_cast<float>(shown->NumCount()) : 0.0f;
    OfferLook::ShowOldPrice(*_oldPriceContent, *_oldPrice, priceFactor, number, "");
}

bool TempOfferInfoWindow::IsCollected() const {
    // With no controller or no offer the answer is false, so CheckButton treats the offer as not
    // yet taken.
    return _shopOffersController != nullptr && _data &&
           _shopOffersController->CheckCollected(_data->id);
}

void TempOfferInfoWindow::CheckButton() {
    // The button is enabled in one case only: the offer is not collected and no purchase is
    // running. The busy indicator depends on _isTrobberPlay alone and plays whether or not the
    // offer is collected.
    if (!IsCollected()) {
        if (!_isTrobberPlay) {
            _priceBtn->SetNormalState();
        } else {
            TrobberPlay();
            _priceBtn->SetDisableState(true);
        }
        return;
    }
    if (_isTrobberPlay) TrobberPlay();
    _priceBtn->SetDisableState(true);
}

void TempOfferInfoWindow::TrobberPlay() {
    // The template may leave the indicator out, as Bind takes it as an optional reference.
    if (!_trobber) return;
    _trobber->gameObject()->SetActive(true);
    _trobber->SetEnabled(true);
    _trobber->Play("Start", 0, 0.0f);
}

void TempOfferInfoWindow::Update() {
    if (_shopOffersController == nullptr) return;
    _timer->SetText(_shopOffersController->GetTimeLeft());
    if (!_shopOffersController->IsActive()) Hide(nullptr);
}

void TempOfferInfoWindow::AttachListeners() {
    // Both handles are kept because DetachListeners needs them to remove exactly these listeners.
    _buttonHandle = _button->onClick().AddListener([this] { OnClick(); });
    _priceHandle = _priceBtn->AddListener([this] { OnBuyClick(); });
}

void TempOfferInfoWindow::DetachListeners() {
    _button->onClick().RemoveListener(_buttonHandle);
    _priceBtn->RemoveListener(_priceHandle);
}

void TempOfferInfoWindow::OnClick() { Hide(nullptr); }

// The window does not wait for the outcome of the payment: it hands the record to the callback,
// locks the button and closes at once.
void TempOfferInfoWindow::OnBuyClick() {
    if (_tryPayCallback && _data) _tryPayCallback(*_data);
    _priceBtn->Lock();
    TrobberPlay();
    Hide(nullptr);
}

void TempOfferInfoWindow::Dispose() {
    Window::Dispose();
    // The tweens work on a raw pointer to the title's rect, so the sequence must not run on after
    // the window is disposed of.
    if (_showTitleAllRewardsSequence) _showTitleAllRewardsSequence->Kill();
    _showTitleAllRewardsSequence = nullptr;
}

void TempOfferInfoWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_titleRect", _titleRect);
    binder.Reference("_title", _title);
    binder.Reference("_saleCount", _saleCount);
    binder.Reference("_sale", _sale);
    binder.Reference("_oldPriceContent", _oldPriceContent);
    binder.Reference("_oldPrice", _oldPrice);
    binder.Reference("_descriptionCard", _descriptionCard);
    binder.Reference("_descriptionMods", _descriptionMods);
    binder.Reference("_timer", _timer);
    binder.Reference("_tapText", _tapText);
    binder.Reference("_button", _button);
    binder.Reference("_priceBtn", _priceBtn);
    binder.Reference("_mysticItem", _mysticItem);
    engine::BindFields::OptionalReference(binder, "_trobber", _trobber);
}

}  // namespace kestrune::ui
