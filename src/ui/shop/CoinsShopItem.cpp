/*
 * Fills a coin pack's card from its library record in Load; ShineFor turns the pack's position
 * into a shine size.
 */
#include "ui/shop/CoinsShopItem.h"

#include "content/drops/Drops.h"
#include "content/drops/Price.h"
#include "content/library/ShopLibItem.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "ui/buttons/PriceBtn.h"

#include <string>

namespace kestrune::ui {

void CoinsShopItem::RegisterComponent() {
    engine::ComponentRegistry::Register<CoinsShopItem>("CoinsShopItem");
}

void CoinsShopItem::Load() {
    HideShines();
    const auto* record = dynamic_cast<const ShopLibItem*>(Data.get());
    // A record of another type leaves the card with its shines hidden and no count or price set
    // here.
    if (record == nullptr) return;
    const Drops drops(record->drop);
    if (drops.Currency2) SetCount(std::to_string(drops.Currency2->value));
    if (auto* priceBtn = dynamic_cast<PriceBtn*>(_button.get())) {
        priceBtn->SetPrice(Price(record->price), *UiFactory);
    }
}

// Index 0 and below count as the first pack.
PackShopItem::Shine CoinsShopItem::ShineFor(int index) const {
    if (index <= 0) return Shine::Small;
    return index == 1 ? Shine::Medium : Shine::Big;
}

}  // namespace kestrune::ui
