/*
 * Reads a dungeon's rarity scales by linear search, comparing stored integers with the enum's
 * value.
 */
#include "content/library/DungeonLibItem.h"

namespace kestrune {

float DungeonLibItem::GetCharRarityScale(ECharacterRarityType rarity) const {
    for (const auto& scale : charRarityScales) {
        if (scale.charRarity == static_cast<std::int32_t>(rarity)) return scale.value;
    }
    // A rarity without an entry gives 0, which would zero a product, not leave it unchanged.
    return 0;
}

float DungeonLibItem::GetModifierRarityScale(EModifierRarityType rarity) const {
    for (const auto& scale : modifierRarityScales) {
        if (scale.modifierRarity == static_cast<std::int32_t>(rarity)) return scale.value;
    }
    return 0;
}

}  // namespace kestrune
