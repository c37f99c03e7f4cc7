/*
 * Sorts a list of drops into summary rows by looking up each drop's type in one constant table.
 * Bind has to run before Load, because Load reads the bound templates and rows through the table's
 * member pointers. Load then passes template, row and item on to the RewardSummary.
 */
#include "ui/rewards/SmallRewardRows.h"

#include "content/drops/DropItem.h"
#include "content/drops/Drops.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/layout/LayoutGroup.h"
#include "ui/rewards/RewardSummary.h"

#include <algorithm>

namespace kestrune::ui {
namespace {

// Holds pointers to members, not values, so a single constant table serves every SmallRewardRows;
// Load applies them to its own object.
struct KindPlace {
    EDropType type;
    std::shared_ptr<engine::Prefab> SmallRewardRows::*smallTemplate;
    engine::Ref<engine::LayoutGroup> SmallRewardRows::*row;
};

// A new kind of drop needs an entry here to show up at all. PARTS has no template of its own and
// uses that of MODIFIERS.
constexpr KindPlace Places[] = {
    {EDropType::CURRENCY1, &SmallRewardRows::dropSmallCurrency1,
     &SmallRewardRows::currencyLayoutGroup},
    {EDropType::CURRENCY2, &SmallRewardRows::dropSmallCurrency2,
     &SmallRewardRows::currencyLayoutGroup},
    {EDropType::ENERGY, &SmallRewardRows::dropSmallEnergy, &SmallRewardRows::currencyLayoutGroup},
    {EDropType::USER_XP, &SmallRewardRows::dropSmallUserXP, &SmallRewardRows::currencyLayoutGroup},
    {EDropType::CARDS, &SmallRewardRows::dropSmallCard, &SmallRewardRows::cardsLayoutGroup},
    {EDropType::MODIFIERS, &SmallRewardRows::dropSmallModifier,
     &SmallRewardRows::modifiersLayoutGroup},
    {EDropType::PARTS, &SmallRewardRows::dropSmallModifier, &SmallRewardRows::modifiersLayoutGroup},
};

// Returns the first matching entry, or null for a type without one, which Load skips.
const KindPlace* PlaceOf(std::int32_t type) {
    for (const KindPlace& place : Places) {
        if (static_cast<std::int32_t>(place.type) == type) return &place;
    }
    return nullptr;
}

}  // namespace

void SmallRewardRows::Bind(engine::Binder& binder, std::string_view modifiersLayoutGroupField) {
    binder.Reference("_cardsLayoutGroup", cardsLayoutGroup);
    binder.Reference("_currencyLayoutGroup", currencyLayoutGroup);
    binder.Reference(modifiersLayoutGroupField, modifiersLayoutGroup);
    binder.Asset("_dropSmallCurrency1", dropSmallCurrency1);
    binder.Asset("_dropSmallCurrency2", dropSmallCurrency2);
    binder.Asset("_dropSmallEnergy", dropSmallEnergy);
    binder.Asset("_dropSmallUserXP", dropSmallUserXP);
    binder.Asset("_dropSmallCard", dropSmallCard);
    binder.Asset("_dropSmallModifier", dropSmallModifier);
}

void SmallRewardRows::Load(const Drops& drops, RewardSummary& summary, UiFactory* uiFactory,
                           std::initializer_list<EDropType> only) const {
    summary.Clear();
    for (const std::shared_ptr<DropItem>& item : drops.GetAllDropItems()) {
        const KindPlace* place = PlaceOf(item->type);
        if (place == nullptr) continue;
        // An empty list means no filter. With `only` = {CARDS}, a CURRENCY1 drop has a place but
        // is passed over; a type without a table entry never gets this far, even if listed.
        if (only.size() > 0 && std::find(only.begin(), only.end(), place->type) == only.end()) {
            continue;
        }
        summary.LoadSmall(this->*place->smallTemplate, (this->*place->row).get(), *item, uiFactory);
    }
}

}  // namespace kestrune::ui
