/*
 * Fills a store entry for a style offer from the library record in Data. Load casts the record,
 * keeps it in _data and builds the title and content lines; SetPrice then writes the button text
 * and the old price, and OnUpdate rewrites the countdown. Load has to run before SetPrice for the
 * old price to appear, because the price factor comes from _data.
 */
#include "ui/shop/StyleOfferShopItem.h"

#include "content/drops/Drops.h"
#include "content/library/BankLibItem.h"
#include "content/library/LocaleLibData.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/TextBtn.h"
#include "ui/rewards/UiOfferItem.h"
#include "ui/shop/OfferLook.h"
#include "ui/windows/WindowPicture.h"

namespace kestrune::ui {

void StyleOfferShopItem::RegisterComponent() {
    engine::ComponentRegistry::Register<StyleOfferShopItem>("StyleOfferShopItem");
}

void StyleOfferShopItem::Load() {
    // The cast gives null for an empty Data and for a record of another type alike. _data is a
    // plain pointer into Data, so it is valid only while that record lives.
    _data = dynamic_cast<const BankLibItem*>(Data.get());
    if (_data == nullptr) return;
    const Drops drops(_data->drop);
    const LocaleLibData* locale = WindowPicture::Locale();
    _dropItems = OfferLook::CreateLines(
        drops, *_dropItem, _dropFirstLine.get(), _dropSecondLine.get(), FirstLineCount, UiFactory,
        locale != nullptr ? locale->windows.saveBurningCard.slot : std::string());
    _title->SetText(_data->title);
    GatherParticles();
}

void StyleOfferShopItem::SetPrice(const std::string& priceText, float priceNumber) {
    // The button text comes before the record check, so the price shows even when Load found no
    // usable record.
    if (auto* textBtn = dynamic_cast<TextBtn*>(_button.get())) textBtn->SetText(priceText);
    if (_data == nullptr) return;
    // The old price borrows its currency from priceText, since priceNumber carries none.
    OfferLook::ShowOldPrice(*_oldPriceContent, *_oldPrice, _data->priceFactor, priceNumber,
                            OfferLook::CurrencyPart(priceText));
}

void StyleOfferShopItem::SetCollected(bool isCollected) {
    _isCollected = isCollected;
    CheckButton();
}

void StyleOfferShopItem::CheckButton() {
    if (_isCollected) {
        _textBtn->SetDisableState(true);
    } else {
        _textBtn->SetNormalState();
    }
}

void StyleOfferShopItem::OnUpdate() {
    // A record without texts has no prefix to show.
    const std::string prefix =
        _data != nullptr && !_data->textLocales.empty() ? _data->textLocales.front() : std::string();
    // The time left is worked out afresh on each call, so nothing has to be reset when the day
    // turns.
    _timer->SetText(OfferLook::Countdown(prefix, OfferLook::SecondsToLocalMidnight()));
}

void StyleOfferShopItem::Bind(engine::Binder& binder) {
    ShopBaseItem::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_timer", _timer);
    binder.Reference("_textBtn", _textBtn);
    binder.Reference("_oldPriceContent", _oldPriceContent);
    binder.Reference("_oldPrice", _oldPrice);
    binder.Reference("_dropFirstLine", _dropFirstLine);
    binder.Reference("_dropSecondLine", _dropSecondLine);
    binder.Reference("_dropItem", _dropItem);
    binder.Reference("_bgTop", _bgTop);
    binder.Reference("_bgMiddle", _bgMiddle);
    binder.Reference("_bgDown", _bgDown);
}

}  // namespace kestrune::ui
