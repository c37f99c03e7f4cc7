/*
 * Fills a best-choice entry from whichever kind of record Data holds, then connects and
 * disconnects its taps on top of what the shop item base does. Load reads Data and UiFactory, so
 * both have to be set before it runs. AddListener and RemoveListener go in pairs, because a single
 * handle is kept for the look area.
 */
#include "ui/shop/BestChoiceItem.h"

#include "content/drops/Drops.h"
#include "content/drops/EDropType.h"
#include "content/drops/Price.h"
#include "content/library/BankLibItem.h"
#include "content/library/ShopLibItem.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/cards/MysticItem.h"

namespace kestrune::ui {

void BestChoiceItem::RegisterComponent() {
    engine::ComponentRegistry::Register<BestChoiceItem>("BestChoiceItem");
}

void BestChoiceItem::Load() {
    // The cast gives null when Data holds another kind of record, so the bank part is skipped for
    // a shop record.
    const auto* record = dynamic_cast<const BankLibItem*>(Data.get());
    if (record != nullptr && !record->drop.empty()) {
        const Drops drops(record->drop);
        for (const auto& item : drops.GetAllDropItems()) {
            if (item->type == static_cast<int>(EDropType::BUNDLE_CHAR_TIER)) {
                // There is one card for all the drops: with two tier drops this runs twice on it,
                // in drop order.
                _mysticItem->LoadCharTierId(item->id);
            }
        }
    }
    if (const auto* shop = dynamic_cast<const ShopLibItem*>(Data.get())) {
        // A shop record has no mystery card; it is its title and price.
        _mysticItem->gameObject()->SetActive(false);
        if (_title) _title->SetText(shop->title);
        // The price needs both a button that is a PriceBtn and a factory; otherwise the button
        // keeps what it shows, while the title is still set.
        if (auto* price = dynamic_cast<PriceBtn*>(_button.get()); price != nullptr && UiFactory) {
            price->SetPrice(Price(shop->price), *UiFactory);
        }
    }
    GatherParticles();
}

void BestChoiceItem::AddListener(ClickHandler onClick) {
    ShopBaseItem::AddListener(std::move(onClick));
    _mysticItem->AttachListeners();
    // The look area only takes the tap away from the buy button.
    _lookHandle = _lookBtn->AddListener([] {});
}

void BestChoiceItem::RemoveListener() {
    ShopBaseItem::RemoveListener();
    _mysticItem->DetachListeners();
    _lookBtn->RemoveListener(_lookHandle);
}

void BestChoiceItem::Dispose() {
    if (_mysticItem) _mysticItem->Dispose();
}

void BestChoiceItem::Bind(engine::Binder& binder) {
    ShopBaseItem::Bind(binder);
    binder.Reference("_mysticItem", _mysticItem);
    binder.Reference("_lookBtn", _lookBtn);
    binder.Reference("_title", _title);
}

}  // namespace kestrune::ui
