#pragma once

#include <cstdint>

#include "content/library/EModifierRarityType.h"
#include "content/library/ModifierRarityLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The modifier rarities; a rarity's record id is its EModifierRarityType value.
class ModifierRarityLibrary
    : public vornhald::library::BaseItemListLibrary<ModifierRarityLibrary, ModifierRarityLibItem> {
public:
    ModifierRarityLibrary() : BaseItemListLibrary("modifierRarity", false) {}

    // The record of `eRarityType`, or null.
    ModifierRarityLibItem* GetItemByType(EModifierRarityType eRarityType) {
        return GetItem(static_cast<std::int32_t>(eRarityType));
    }
};

}  // namespace kestrune
