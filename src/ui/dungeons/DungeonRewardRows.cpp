/*
 * Sorts a set of rewards into three layout rows and has a RewardSummary build the small items.
 * Bind fills the rows and templates from the window that owns this object and must run before
 * Load, which only reads them.
 */
#include "ui/dungeons/DungeonRewardRows.h"

#include "content/drops/DropItem.h"
#include "content/drops/Drops.h"
#include "content/drops/EDropType.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/layout/LayoutGroup.h"
#include "ui/rewards/RewardSummary.h"

namespace kestrune::ui {

void DungeonRewardRows::Bind(engine::Binder& binder) {
    binder.Reference("_cardsLayoutGroup", _cardsLayoutGroup);
    binder.Reference("_currencyLayoutGroup", _currencyLayoutGroup);
    binder.Reference("_modifiersLayoutGroup", _modifiersLayoutGroup);
    binder.Asset("_dropSmallCurrency1", _dropSmallCurrency1);
    binder.Asset("_dropSmallCurrency2", _dropSmallCurrency2);
    binder.Asset("_dropSmallEnergy", _dropSmallEnergy);
    binder.Asset("_dropSmallUserXP", _dropSmallUserXP);
    binder.Asset("_dropSmallCard", _dropSmallCard);
    binder.Asset("_dropSmallModifier", _dropSmallModifier);
}

// Picks a template and a row for each reward. For currency, a card and an unlisted kind, the first
// lands in the currency row, the second in the card row and the third is left out.
void DungeonRewardRows::Load(const Drops& drops, RewardSummary& summary,
                             UiFactory* uiFactory) const {
    summary.Clear();
    for (const std::shared_ptr<DropItem>& item : drops.GetAllDropItems()) {
        const std::shared_ptr<engine::Prefab>* prefab = nullptr;
        engine::LayoutGroup* row = nullptr;
        switch (static_cast<EDropType>(item->type)) {
            case EDropType::CURRENCY1: prefab = &_dropSmallCurrency1; break;
            case EDropType::CURRENCY2: prefab = &_dropSmallCurrency2; break;
            case EDropType::ENERGY: prefab = &_dropSmallEnergy; break;
            case EDropType::USER_XP: prefab = &_dropSmallUserXP; break;
            case EDropType::CARDS:
                prefab = &_dropSmallCard;
                row = _cardsLayoutGroup.get();
                break;
            case EDropType::MODIFIERS:
            case EDropType::PARTS:
                prefab = &_dropSmallModifier;
                row = _modifiersLayoutGroup.get();
                break;
            // The continue belongs to the for loop, so past the switch prefab always points to a
            // template member.
            default: continue;
        }
        // Kinds that named no row go to the currency row, and so do cards or modifiers whose own
        // row is not bound.
        if (row == nullptr) row = _currencyLayoutGroup.get();
        summary.LoadSmall(*prefab, row, *item, uiFactory);
    }
}

}  // namespace kestrune::ui
