#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "content/drops/DropItem.h"

namespace kestrune {

// The library lookups behind the drop items' previews and grouped views. A record the library
// does not hold gives no sprite (onDone receives null) and no rarity.
class DropPreviews {
public:
    // The modifier's icon, once its bundle is ready.
    static void ModifierIcon(UiFactory& uiFactory, std::int32_t modifierId,
                             DropItem::SpriteDone onDone);
    // "backIcon_<rarity name>" of a character rarity.
    static void BackIcon(UiFactory& uiFactory, std::optional<std::int32_t> rarity,
                         const DropItem::SpriteDone& onDone);

    static std::optional<std::int32_t> CharacterRarity(std::int32_t characterId);
    static std::optional<std::int32_t> CharTierRarity(std::int32_t charTierId);
    static std::optional<std::int32_t> ModifierRarity(std::int32_t modifierId);
    // The rarity of the tier's first modifier.
    static std::optional<std::int32_t> ModifierTierRarity(std::int32_t modifierTierId);

    // "Common", "Rare", "Epic", "Legendary", "CommonOnboarding", else the decimal number.
    static std::string CharacterRarityName(std::int32_t rarity);
};

}  // namespace kestrune
