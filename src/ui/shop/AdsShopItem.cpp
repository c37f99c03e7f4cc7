/*
 * Fills one gift card of the shop and moves it between open and collected. Load comes first: it
 * hides the buttons, the gift groups and the collected group, works out the end of the server day
 * and shows the gift. SetFree or SetAdv then turns a button on, and SetCollected(true) takes the
 * buttons away. Data must be set before Load, and UiFactory too for a modifier gift. The countdown
 * is written only while the collected group is active.
 */
#include "ui/shop/AdsShopItem.h"

#include "content/drops/Drops.h"
#include "content/library/LocaleLibData.h"
#include "content/library/ModifierLibrary.h"
#include "content/library/ShopLibItem.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "server/game/TimeUtil.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/rewards/ChestBubble.h"
#include "ui/widgets/LightAnimation.h"
#include "ui/windows/WindowPicture.h"

#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

void ShowPreview(DropItem& item, ui::UiFactory& uiFactory, engine::Ref<engine::Image> icon) {
    // The callback holds its own copy of the reference, so it doesn't depend on the caller's
    // locals when the sprite comes. A null sprite leaves the icon as it was.
    item.GetBigPreview(uiFactory, [icon](std::shared_ptr<engine::Sprite> sprite) {
        if (icon && sprite) icon->SetSprite(std::move(sprite));
    });
}

}  // namespace

void AdsShopItem::RegisterComponent() {
    engine::ComponentRegistry::Register<AdsShopItem>("AdsShopItem");
}

void AdsShopItem::Load() {
    // Everything that depends on the gift or its state goes off first, so a second Load leaves
    // nothing from the one before.
    _advBtn->gameObject()->SetActive(false);
    _textBtn->gameObject()->SetActive(false);
    _lookBtn->gameObject()->SetActive(false);
    _chest->gameObject()->SetActive(false);
    _currency->SetActive(false);
    _modifier->SetActive(false);
    _collected->SetActive(false);
    const std::int64_t now = TimeUtil::GetCachedServerTime();
    // The double remainder keeps the seconds into the day between 0 and 86399, even for a negative
    // time. For now = 100000 they are 13600, so the day starts at 86400 and _nextDay is 172799.
    const std::int64_t dayStart = now - ((now % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
    _nextDay = dayStart + kSecondsPerDay - 1;
    if (const LocaleLibData* locale = WindowPicture::Locale()) {
        _collectedText->SetText(locale->screen.shop.collected);
    }
    _lightAnimation->Init();
    ShowDrop();
    GatherParticles();
}

// Shows one kind of gift, in a fixed order: the chest for an empty drop, then Currency2, then a
// modifier bundle, then a single modifier. If Data is no ShopLibItem, all the groups stay hidden
// as Load left them.
void AdsShopItem::ShowDrop() {
    const auto* record = dynamic_cast<const ShopLibItem*>(Data.get());
    if (record == nullptr) return;
    if (record->drop.empty()) {
        _chest->gameObject()->SetActive(true);
        _lookBtn->gameObject()->SetActive(true);
        return;
    }
    const Drops drops(record->drop);
    if (drops.Currency2 && drops.Currency2->value > 0) {
        _currencyCount->SetText(std::to_string(drops.Currency2->value));
        _currency->SetActive(true);
        return;
    }
    _modifier->SetActive(true);
    if (!drops.BundleModifierTiers.empty()) {
        // A bundle takes its name from the shop record, a single modifier from its own library
        // record.
        _modifierName->SetText(record->title);
        ShowPreview(*drops.BundleModifierTiers.front(), *UiFactory, _modifierIcon);
    } else if (!drops.Modifiers.empty()) {
        const auto& modifier = drops.Modifiers.front();
        ModifierLibrary* library = ModifierLibrary::Instance();
        if (const ModifierLibItem* item =
                library != nullptr ? library->GetItem(modifier->id) : nullptr) {
            _modifierName->SetText(item->title);
        }
        ShowPreview(*modifier, *UiFactory, _modifierIcon);
    }
}

void AdsShopItem::SetFree() {
    if (const LocaleLibData* locale = WindowPicture::Locale()) {
        _textBtn->SetText(locale->screen.shop.free);
    }
    _textBtn->gameObject()->SetActive(true);
    _lightAnimation->Show();
}

// Uses the same text as the free button, but on _advBtn, whose click AddListener wires up
// separately.
void AdsShopItem::SetAdv(std::function<void()> onAdvButtonLog) {
    if (const LocaleLibData* locale = WindowPicture::Locale()) {
        _advBtn->SetText(locale->screen.shop.free);
    }
    _advBtn->gameObject()->SetActive(true);
    _lightAnimation->Show();
    _onAdvButtonLog = std::move(onAdvButtonLog);
}

// Passing false doesn't bring a button back; that is left to SetFree and SetAdv. So
// SetCollected(true) has to come after them, or they would show a button on a collected gift.
void AdsShopItem::SetCollected(bool isCollected) {
    if (isCollected) {
        _collected->SetActive(true);
        _advBtn->gameObject()->SetActive(false);
        _textBtn->gameObject()->SetActive(false);
        _newLabel->SetActive(false);
        _lightAnimation->Hide();
    } else {
        _collected->SetActive(false);
        _newLabel->SetActive(true);
    }
}

void AdsShopItem::SetDrop(const std::vector<DropData>& drop, const std::vector<Drop>& randomDrop) {
    _chestBubble->Load(drop, randomDrop, UiFactory);
}

void AdsShopItem::AddListener(ClickHandler onClick) {
    ShopBaseItem::AddListener(std::move(onClick));
    // The handles are kept because RemoveListener needs them to detach these same callbacks, which
    // hold this.
    _advHandle = _advBtn->AddListener([this] { OnClick(); });
    _chestHandle = _chestBtn->AddListener([this] { OnShowChestBubble(); });
    _lookHandle = _lookBtn->AddListener([this] { OnShowChestBubble(); });
    // RemoveListener hides the light, so it is brought back here unless the gift has been
    // collected.
    if (_collected->activeSelf()) {
        _lightAnimation->Hide();
    } else {
        _lightAnimation->Show();
    }
}

void AdsShopItem::RemoveListener() {
    ShopBaseItem::RemoveListener();
    _advBtn->RemoveListener(_advHandle);
    _chestBtn->RemoveListener(_chestHandle);
    _lookBtn->RemoveListener(_lookHandle);
    _lightAnimation->Hide();
}

void AdsShopItem::OnClick() {
    ShopBaseItem::OnClick();
    // A refused click unlocks the item at once and stops its busy indicator: no press then.
    if (_onAdvButtonLog && IsTrobberPlay()) _onAdvButtonLog();
}

// Covers the item's own button and the two gift buttons; the chest and look buttons are not locked
// here.
void AdsShopItem::Lock() {
    _button->Lock();
    _advBtn->Lock();
    _textBtn->Lock();
}

void AdsShopItem::Unlock() {
    ShopBaseItem::Unlock();
    _advBtn->Unlock();
    _textBtn->Unlock();
}

void AdsShopItem::Dispose() {
    if (_lightAnimation) _lightAnimation->Dispose();
}

void AdsShopItem::OnUpdate() {
    if (!_collected->activeSelf()) return;
    // With _nextDay at 172799 and the server time at 100000, 72799 seconds are left.
    const auto seconds = static_cast<int>(_nextDay - TimeUtil::GetCachedServerTime());
    _collectedTimer->SetText(TimeUtil::GetShortTimeInHoursAndMin(seconds, false, 2));
}

void AdsShopItem::OnShowChestBubble() {
    OnIconButtonClick();
    _chestBubble->Show();
}

void AdsShopItem::Bind(engine::Binder& binder) {
    ShopBaseItem::Bind(binder);
    binder.Reference("_advBtn", _advBtn);
    binder.Reference("_textBtn", _textBtn);
    binder.Reference("_lookBtn", _lookBtn);
    binder.Reference("_chest", _chest);
    binder.Reference("_chestBtn", _chestBtn);
    binder.Reference("_chestBubble", _chestBubble);
    binder.Reference("_currency", _currency);
    binder.Reference("_currencyCount", _currencyCount);
    binder.Reference("_modifier", _modifier);
    binder.Reference("_modifierName", _modifierName);
    binder.Reference("_modifierIcon", _modifierIcon);
    binder.Reference("_collected", _collected);
    binder.Reference("_collectedTimer", _collectedTimer);
    binder.Reference("_collectedText", _collectedText);
    binder.Reference("_newLabel", _newLabel);
    binder.Reference("_lightAnimation", _lightAnimation);
}

}  // namespace kestrune::ui
