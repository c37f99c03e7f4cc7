/*
 * Fills an energy pack's amount and price from its shop record.
 */
#include "ui/shop/EnergyShopItem.h"

#include "content/drops/Drops.h"
#include "content/drops/Price.h"
#include "content/library/ShopLibItem.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "ui/buttons/PriceBtn.h"

#include <string>

namespace kestrune::ui {

void EnergyShopItem::RegisterComponent() {
    engine::ComponentRegistry::Register<EnergyShopItem>("EnergyShopItem");
}

void EnergyShopItem::Load() {
    HideShines();
    const auto* record = dynamic_cast<const ShopLibItem*>(Data.get());
    if (record == nullptr) return;
    const Drops drops(record->drop);
    if (drops.Energy) SetCount(std::to_string(drops.Energy->value));
    if (auto* priceBtn = dynamic_cast<PriceBtn*>(_button.get())) {
        // UiFactory is dereferenced unchecked, so it must be set before Load whenever the button
        // is a PriceBtn.
        priceBtn->SetPrice(Price(record->price), *UiFactory);
    }
}

PackShopItem::Shine EnergyShopItem::ShineFor(int index) const {
    // Index 0 gives small, 1 medium, 2 and above big; a negative index also counts as small.
    if (index <= 0) return Shine::Small;
    return index == 1 ? Shine::Medium : Shine::Big;
}

}  // namespace kestrune::ui
