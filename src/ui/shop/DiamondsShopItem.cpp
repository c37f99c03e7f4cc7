/*
 * Fills a diamonds pack from its bank record, while the price text arrives separately through
 * SetPriceText.
 */
#include "ui/shop/DiamondsShopItem.h"

#include "content/drops/Drops.h"
#include "content/library/BankLibItem.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "ui/buttons/TextBtn.h"

namespace kestrune::ui {

void DiamondsShopItem::RegisterComponent() {
    engine::ComponentRegistry::Register<DiamondsShopItem>("DiamondsShopItem");
}

void DiamondsShopItem::Load() {
    HideShines();
    const auto* record = dynamic_cast<const BankLibItem*>(Data.get());
    // A record of another type leaves the count as it was, with the shines already hidden.
    if (record == nullptr) return;
    const Drops drops(record->drop);
    if (drops.Currency1) SetCount(std::to_string(drops.Currency1->value));
}

void DiamondsShopItem::SetPriceText(const std::string& text) {
    if (auto* textBtn = dynamic_cast<TextBtn*>(_button.get())) textBtn->SetText(text);
}

PackShopItem::Shine DiamondsShopItem::ShineFor(int index) const {
    // Index 2 is still small, 3 and 4 are medium, and 5 onwards is big.
    if (index <= 2) return Shine::Small;
    return index <= 4 ? Shine::Medium : Shine::Big;
}

}  // namespace kestrune::ui
