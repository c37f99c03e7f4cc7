#pragma once

#include <cstdint>

#include "content/library/CharRarityLibItem.h"
#include "content/library/ECharacterRarityType.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The card rarities; a rarity's record id is its ECharacterRarityType value.
class CharRarityLibrary
    : public vornhald::library::BaseItemListLibrary<CharRarityLibrary, CharRarityLibItem> {
public:
    CharRarityLibrary() : BaseItemListLibrary("charRarity", false) {}

    // The record of `eRarityType`, or null.
    CharRarityLibItem* GetItemByType(ECharacterRarityType eRarityType) {
        return GetItem(static_cast<std::int32_t>(eRarityType));
    }
};

}  // namespace kestrune
