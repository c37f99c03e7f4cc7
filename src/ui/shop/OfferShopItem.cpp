/*
 * Fills one special-offer panel from its bank item and keeps its countdown running. Load must come
 * before SetPrice, because the old price needs the item's price factor; the collected flag is
 * separate and can be set at any time once the button is bound. Load first finds out which parts
 * the offer's drops call for, then shows or hides the card, the modifier and the badge and places
 * the chest to suit. Listeners are added and removed as a pair, and OnUpdate rewrites the timer
 * from the server time.
 */
#include "ui/shop/OfferShopItem.h"

#include "content/drops/BundleModifierTierDropItem.h"
#include "content/drops/Drops.h"
#include "content/drops/EDropType.h"
#include "content/library/BankLibItem.h"
#include "content/library/LocaleLibData.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/cards/MysticItem.h"
#include "ui/rewards/ChestBubble.h"
#include "ui/shop/OfferLook.h"
#include "ui/windows/WindowPicture.h"

#include <utility>
#include <vector>

namespace kestrune::ui {

void OfferShopItem::RegisterComponent() {
    engine::ComponentRegistry::Register<OfferShopItem>("OfferShopItem");
}

// Data of another type, or none, leaves _data null: the panel then stays as it was, and SetPrice
// changes just the button.
void OfferShopItem::Load() {
    _data = dynamic_cast<const BankLibItem*>(Data.get());
    if (_data == nullptr) return;
    // The mystery card and the modifier line show only what the offer gives: an offer without
    // a card tier or a modifier tier leaves no empty card or icon on its panel.
    bool givesCardTier = false;
    if (!_data->drop.empty()) {
        const Drops drops(_data->drop);
        for (const auto& item : drops.GetAllDropItems()) {
            // A drop list may hold several card tiers: LoadCharTierId is called for each, in drop
            // order, on the one card view.
            if (item->type == static_cast<int>(EDropType::BUNDLE_CHAR_TIER)) {
                _mysticItem->LoadCharTierId(item->id);
                givesCardTier = true;
            }
        }
        // The bubble gets the raw drop entries without the BUNDLE ones. In these entries the drop
        // type is in id, whereas the items above have it in type.
        std::vector<DropData> shown;
        for (const DropData& drop : _data->drop) {
            if (drop.id != static_cast<int>(EDropType::BUNDLE)) shown.push_back(drop);
        }
        _chestBubble->Load(shown, _data->randomDrop, UiFactory);
    }
    // Set on each load, also to false, so that a view reused for another offer does not keep the
    // previous card visible.
    _mysticItem->gameObject()->SetActive(givesCardTier);
    OfferLook::ShowSale(*_sale, *_saleCount, _data->discount);
    const Drops drops(_data->drop);
    const bool givesModifierTier = !drops.BundleModifierTiers.empty();
    _modifierIcon->gameObject()->SetActive(givesModifierTier);
    _modifierCount->gameObject()->SetActive(givesModifierTier);
    _modifierBtn->gameObject()->SetActive(givesModifierTier);
    // The chest is centred only when both neighbours are hidden; a card or a modifier alone is
    // enough to keep it at its template place.
    OfferLook::PlaceChest(_chest, !givesCardTier && !givesModifierTier, _chestX);
    if (givesModifierTier) {
        // Only the first modifier tier is shown, even if the offer has more; front() is valid
        // because givesModifierTier means the list is not empty.
        const auto& tier = drops.BundleModifierTiers.front();
        _modifierCount->SetText(tier->Count);
        // The callback captures the image reference, not this view, and changes nothing if the
        // image is gone or no sprite came.
        const engine::Ref<engine::Image> icon = _modifierIcon;
        tier->GetBigPreview(*UiFactory, [icon](std::shared_ptr<engine::Sprite> sprite) {
            if (icon && sprite) icon->SetSprite(std::move(sprite));
        });
    }
    OfferLook::ApplyColor(_bgTop, _data->firstColor);
    OfferLook::ApplyColor(_bgMiddle, _data->secondColor);
    OfferLook::ApplyColor(_bgDown, _data->thirdColor);
    GatherParticles();
}

// The suffix of the old price is cut from the store's own text: "$4.99" with number 4.99 and a
// price factor of 2 shows "9.98$". A factor of 0 or less hides the old price.
void OfferShopItem::SetPrice(const std::string& priceText, float priceNumber) {
    // A button that is not a TextBtn is skipped, and the old price is still updated.
    if (auto* textBtn = dynamic_cast<TextBtn*>(_button.get())) textBtn->SetText(priceText);
    if (_data == nullptr) return;
    OfferLook::ShowOldPrice(*_oldPriceContent, *_oldPrice, _data->priceFactor, priceNumber,
                            OfferLook::CurrencyPart(priceText));
}

// The flag is stored so that CheckButton can apply the state again later without being told it.
void OfferShopItem::SetCollected(bool isCollected) {
    _isCollected = isCollected;
    CheckButton();
}

void OfferShopItem::CheckButton() {
    if (_isCollected) {
        _textBtn->SetDisableState(true);
    } else {
        _textBtn->SetNormalState();
    }
}

ChestBubble* OfferShopItem::GetChestBubble() const { return _chestBubble.get(); }

// The chest and look buttons both open the bubble. Their handles are kept for RemoveListener,
// which undoes each step here, the card's listeners included.
void OfferShopItem::AddListener(ClickHandler onClick) {
    ShopBaseItem::AddListener(std::move(onClick));
    _mysticItem->AttachListeners();
    _chestHandle = _chestBtn->AddListener([this] { OnShowChestBubble(); });
    _lookHandle = _lookBtn->AddListener([this] { OnShowChestBubble(); });
}

void OfferShopItem::RemoveListener() {
    ShopBaseItem::RemoveListener();
    _mysticItem->DetachListeners();
    _chestBtn->RemoveListener(_chestHandle);
    _lookBtn->RemoveListener(_lookHandle);
}

void OfferShopItem::Dispose() {
    if (_mysticItem) _mysticItem->Dispose();
}

// The remaining time is computed afresh on each call instead of being counted down, so it cannot
// drift and starts over by itself after midnight. Without a locale the prefix is empty.
void OfferShopItem::OnUpdate() {
    const LocaleLibData* locale = WindowPicture::Locale();
    _timer->SetText(OfferLook::Countdown(locale != nullptr ? locale->screen.shop.specialOffersTime
                                                           : std::string(),
                                         OfferLook::SecondsToLocalMidnight()));
}

void OfferShopItem::OnShowChestBubble() {
    OnIconButtonClick();
    _chestBubble->Show();
}

void OfferShopItem::Bind(engine::Binder& binder) {
    ShopBaseItem::Bind(binder);
    binder.Reference("_timer", _timer);
    binder.Reference("_textBtn", _textBtn);
    binder.Reference("_mysticItem", _mysticItem);
    binder.Reference("_oldPriceContent", _oldPriceContent);
    binder.Reference("_oldPrice", _oldPrice);
    binder.Reference("_sale", _sale);
    binder.Reference("_saleCount", _saleCount);
    binder.Reference("_chest", _chest);
    binder.Reference("_modifierIcon", _modifierIcon);
    binder.Reference("_modifierCount", _modifierCount);
    binder.Reference("_chestBubble", _chestBubble);
    binder.Reference("_chestBtn", _chestBtn);
    binder.Reference("_modifierBtn", _modifierBtn);
    binder.Reference("_lookBtn", _lookBtn);
    binder.Reference("_bgTop", _bgTop);
    binder.Reference("_bgMiddle", _bgMiddle);
    binder.Reference("_bgDown", _bgDown);
}

}  // namespace kestrune::ui
