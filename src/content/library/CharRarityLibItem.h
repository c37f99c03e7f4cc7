#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/drops/DropData.h"
#include "content/drops/PriceData.h"
#include "content/library/ModificationPrice.h"
#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// One card rarity ("charRarity"); its id is the ECharacterRarityType value.
class CharRarityLibItem : public vornhald::library::BaseLibItem {
public:
    std::string title;
    // One entry per modification step.
    std::vector<ModificationPrice> modificationPrice;
    // Card levels at which the modifier slots after the first open.
    std::vector<std::int32_t> slotLevel;
    std::int32_t modificationDuration = 0;
    std::int32_t duration = 0;
    std::vector<DropData> baseDrop;
    std::vector<DropData> levelDrop;

    // The price parts of step `index`; raises std::out_of_range outside the steps.
    std::vector<PriceData>& GetModificationPriceItem(std::int32_t index);

    // One currency2 entry holding the currency2 of every price part of the first `lastIndex`
    // steps, whatever the parts' kinds. Steps past the last count as repeats of the last one;
    // a positive `lastIndex` on a rarity without steps raises std::out_of_range.
    PriceData GetAllModificationPriceInCurrency2(std::int32_t lastIndex) const;

    // One currency2 entry per step for the first `lastIndex` steps, each summing only the
    // step's parts of kind currency2. Steps past the last repeat the last one; a positive
    // `lastIndex` on a rarity without steps, or a negative one, raises std::out_of_range.
    std::vector<PriceData> GetAllPriceDataInCurrency2(std::int32_t lastIndex) const;

private:
    // Step `index`, or the last step for an index past the end.
    const ModificationPrice& StepOrLast(std::int32_t index) const;
};

JSON_FIELDS_DERIVED(CharRarityLibItem, vornhald::library::BaseLibItem, title, modificationPrice,
                    slotLevel, modificationDuration, duration, baseDrop, levelDrop)

}  // namespace kestrune
