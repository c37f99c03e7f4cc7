/*
 * Shows the shop's offer of a ready card, filling its view from two sources: the bank record in
 * Data gives the colours, sale badge, price factor and drop lines, while the offers controller
 * gives the card on offer and the time left. Preload must hand over the controller before Load,
 * because the delayed picture step and the per-frame countdown both ask it. Load fills the plain
 * parts at once, puts the picture off by a short delay and then builds the drop lines. SetPrice
 * follows Load, since the old price needs the record that Load found. Once the offer has ended,
 * the next on-screen frame hides the item.
 */
#include "ui/shop/ReadyCharOfferShopItem.h"

#include "content/cache/CacheContainer.h"
#include "content/drops/Drops.h"
#include "content/drops/EDropType.h"
#include "content/library/BankLibItem.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/LocaleLibData.h"
#include "content/library/ModifierLibrary.h"
#include "core/logging/Debug.h"
#include "core/tweens/DOVirtualDbg.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "player/ReadyCharOffersController.h"
#include "ui/buttons/TextBtn.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/cards/RarityLabel.h"
#include "ui/framework/ParallaxImage.h"
#include "ui/rewards/UiCurrencyOfferItem.h"
#include "ui/rewards/UiOfferItem.h"
#include "ui/shop/OfferLook.h"
#include "ui/windows/WindowPicture.h"

#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

using vornhald::debugging::Debug;
using vornhald::debugging::tweens::DOVirtualDbg;

constexpr float kLoadImageDelay = 0.1f;

}  // namespace

void ReadyCharOfferShopItem::RegisterComponent() {
    engine::ComponentRegistry::Register<ReadyCharOfferShopItem>("ReadyCharOfferShopItem");
}

// The pointer is kept bare, so the controller has to outlive this item. ShopScreen passes it
// through the hook that Create runs before Load.
void ReadyCharOfferShopItem::Preload(kestrune::ReadyCharOffersController* offerController) {
    _offerController = offerController;
}

void ReadyCharOfferShopItem::Load() {
    // Points into the record that Data shares, so it stays good for as long as Data holds that
    // record. Another kind of record gives null here, and the item then stays as its template left
    // it.
    _data = dynamic_cast<const BankLibItem*>(Data.get());
    if (_data == nullptr) return;
    OfferLook::ShowSale(*_sale, *_saleCount, _data->discount);
    OfferLook::ApplyColor(_bgTop, _data->firstColor);
    OfferLook::ApplyColor(_bgMiddle, _data->secondColor);
    OfferLook::ApplyColor(_bgDown, _data->thirdColor);
    const engine::Ref<ReadyCharOfferShopItem> self(this);
    // A second Load within the delay would otherwise leave two picture loads waiting.
    if (_loadImageTween) _loadImageTween->Kill();
    // The delayed call carries a Ref and tests it, because the item may be destroyed before the
    // 0.1 seconds are over.
    _loadImageTween = DOVirtualDbg::DelayedCall(
        "ReadyCharOfferShopItem.Load", kLoadImageDelay,
        [self] {
            if (self) self->LoadImage();
        },
        true);
    LoadLines();
    // Runs after LoadLines, so that particle effects inside the rows just made are switched along
    // with the rest of the item.
    GatherParticles();
}

// Sorts the drop by type: the two currencies become rows in one container, modifiers become rows
// in another, and a slot fills the fixed slot group. Other types get no line. The icon arrives
// through a callback, so each row is made first and filled when its icon is there.
void ReadyCharOfferShopItem::LoadLines() {
    const Drops drops(_data->drop);
    ModifierLibrary* modifiers = ModifierLibrary::Instance();
    for (const auto& item : drops.GetAllDropItems()) {
        const std::string count = std::to_string(item->value);
        if (item->type == static_cast<int>(EDropType::CURRENCY1) ||
            item->type == static_cast<int>(EDropType::CURRENCY2)) {
            UiCurrencyOfferItem* view =
                engine::Instantiate(*_currencyOfferItem, _dropCurrencyPlace.get());
            _currencyDropItems.emplace_back(view);
            // The callback keeps a Ref to the row and its own copy of the count, since the loop's
            // variables may be gone when the icon arrives.
            const engine::Ref<UiCurrencyOfferItem> target = view;
            item->GetSmallPreview(*UiFactory, [target, count](std::shared_ptr<engine::Sprite> icon) {
                if (target) target->Load(std::move(icon), count);
            });
        } else if (item->type == static_cast<int>(EDropType::MODIFIERS)) {
            UiOfferItem* view = engine::Instantiate(*_specialOfferItem, _dropModsPlace.get());
            _modDropItems.emplace_back(view);
            std::string title;
            // An unknown modifier id, or no modifier library, still gives a row: it shows the icon
            // and count with an empty title and Common rarity.
            auto rarity = EModifierRarityType::Common;
            if (const ModifierLibItem* modifier =
                    modifiers != nullptr ? modifiers->GetItem(item->id) : nullptr) {
                title = modifier->title;
                rarity = modifier->Rarity();
            }
            const engine::Ref<UiOfferItem> target = view;
            item->GetSmallPreview(*UiFactory, [target, count, title,
                                               rarity](std::shared_ptr<engine::Sprite> icon) {
                if (target) target->Load(std::move(icon), count, EDropType::MODIFIERS, title, rarity);
            });
        } else if (item->type == static_cast<int>(EDropType::SLOT)) {
            // The slot group is part of the template, not a copy made per drop, so a second slot
            // entry would overwrite the count of the first.
            _slotItem->SetActive(true);
            if (const LocaleLibData* locale = WindowPicture::Locale()) {
                _slotTitle->SetText(locale->windows.saveBurningCard.slot);
            }
            _slotCount->SetText(count);
        }
    }
}

// Restarts the loading indicator, then loads the card's picture and fills rarity and age from the
// current offer. The controller is asked here and not in Load, so the card shown is the one on
// offer when the delay ends.
void ReadyCharOfferShopItem::LoadImage() {
    _characterLoader->Abort();
    _characterLoader->Play();
    const OfferItem* offer = _offerController != nullptr && _offerController->CurrentOfferItem()
                                 ? &*_offerController->CurrentOfferItem()
                                 : nullptr;
    if (offer == nullptr) {
        Debug::LogWarning("offerItem is null True;");
        return;
    }
    // The picture's callback stops the indicator through a Ref, so a picture that arrives after
    // the indicator is gone does nothing.
    const engine::Ref<CharacterLoader> loader = _characterLoader;
    _image->Load(offer->card.baseImage, caching::CacheContainer::Player,
                 engine::TextureWrapMode::Repeat, [loader] {
                     if (loader) loader->Stop();
                 });
    CharacterLibrary* characters = CharacterLibrary::Instance();
    CharRarityLibrary* rarities = CharRarityLibrary::Instance();
    const CharacterLibItem* card =
        characters != nullptr ? characters->GetItem(offer->card.libId) : nullptr;
    // The rarity label keeps its template look unless the card, the rarity library and the entry
    // for the card's rarity are all found.
    if (card != nullptr && rarities != nullptr) {
        if (const CharRarityLibItem* rarity = rarities->GetItemByType(card->Rarity())) {
            _rarity->SetRarity(*rarity);
        }
    }
    if (_age) {
        const LocaleLibData* locale = WindowPicture::Locale();
        // Joins the label and the number with a space: "Age" and 24 give "Age 24". Without a
        // locale the label part is empty.
        _age->SetText((locale != nullptr ? locale->shared.age : std::string()) + " " +
                      std::to_string(offer->card.age));
    }
}

void ReadyCharOfferShopItem::SetPrice(const std::string& priceText, float priceNumber) {
    if (auto* textBtn = dynamic_cast<TextBtn*>(_button.get())) textBtn->SetText(priceText);
    // The button text above needs no record, but the old price is worked out from the record's
    // factor, so before a successful Load only the button changes.
    if (_data == nullptr) return;
    OfferLook::ShowOldPrice(*_oldPriceContent, *_oldPrice, _data->priceFactor, priceNumber, "");
}

void ReadyCharOfferShopItem::SetCollected(bool isCollected) {
    // The flag is kept so that CheckButton can put the button back into the right state later
    // without being told again.
    _isCollected = isCollected;
    CheckButton();
}

void ReadyCharOfferShopItem::CheckButton() {
    if (_isCollected) {
        _textBtn->SetDisableState(true);
    } else {
        _textBtn->SetNormalState();
    }
}

void ReadyCharOfferShopItem::AddListener(ClickHandler onClick) {
    ShopBaseItem::AddListener(std::move(onClick));
    kestrune::ReadyCharOffersController* controller = _offerController;
    // The listener captures the controller and not the item. The handle is kept because
    // RemoveListener needs it to take off exactly this listener.
    _lookHandle = _lookBtn->onClick().AddListener([controller] {
        if (controller != nullptr) controller->ShowCharInfoWindow();
    });
}

void ReadyCharOfferShopItem::RemoveListener() {
    ShopBaseItem::RemoveListener();
    _lookBtn->onClick().RemoveListener(_lookHandle);
}

void ReadyCharOfferShopItem::Dispose() {
    // Stops a picture load that is still waiting. Clearing the pointer as well lets Dispose run
    // twice, which matters because ShopScreen calls it directly and OnDestroy calls it too.
    if (_loadImageTween) _loadImageTween->Kill();
    _loadImageTween = nullptr;
}

void ReadyCharOfferShopItem::OnUpdate() {
    const int left = _offerController != nullptr ? _offerController->GetTimeLeft() : 0;
    // Both tests must hold: an active offer with 0 seconds left counts as ended. ShopBaseItem
    // calls this only while the item is on screen, so an offer that ends out of view is hidden on
    // the first frame it comes back into view.
    if (_offerController != nullptr && _offerController->IsActive() && left > 0) {
        const LocaleLibData* locale = WindowPicture::Locale();
        _timer->SetText(OfferLook::Countdown(
            locale != nullptr ? locale->screen.shop.specialOffersTime : std::string(), left));
        return;
    }
    gameObject()->SetActive(false);
}

void ReadyCharOfferShopItem::Bind(engine::Binder& binder) {
    ShopBaseItem::Bind(binder);
    binder.Reference("_timer", _timer);
    binder.Reference("_textBtn", _textBtn);
    binder.Reference("_oldPriceContent", _oldPriceContent);
    binder.Reference("_oldPrice", _oldPrice);
    binder.Reference("_sale", _sale);
    binder.Reference("_saleCount", _saleCount);
    binder.Reference("_currencyOfferItem", _currencyOfferItem);
    binder.Reference("_specialOfferItem", _specialOfferItem);
    binder.Reference("_dropModsPlace", _dropModsPlace);
    binder.Reference("_dropCurrencyPlace", _dropCurrencyPlace);
    binder.Reference("_slotItem", _slotItem);
    binder.Reference("_slotTitle", _slotTitle);
    binder.Reference("_slotCount", _slotCount);
    binder.Reference("_bgTop", _bgTop);
    binder.Reference("_bgMiddle", _bgMiddle);
    binder.Reference("_bgDown", _bgDown);
    binder.Reference("_image", _image);
    // The age label is the one optional field here, which is why LoadImage tests it before use.
    engine::BindFields::OptionalReference(binder, "_age", _age);
    binder.Reference("_rarity", _rarity);
    binder.Reference("_characterLoader", _characterLoader);
    binder.Reference("_lookBtn", _lookBtn);
}

}  // namespace kestrune::ui
