#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/drops/DropData.h"
#include "content/library/DeferredBundle.h"
#include "content/library/ECharacterRarityType.h"
#include "content/library/EModifierRarityType.h"
#include "content/library/ResponseTargeting.h"
#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// A dungeon ("dungeon"), shown to the player as a league: a chain of bosses.
class DungeonLibItem : public vornhald::library::BaseLibItem {
public:
    struct BossData {
        // A boss id.
        std::int32_t boss = 0;
        std::vector<DropData> winDrop;
    };
    struct ModifierRarityScalesData {
        float value = 0;
        // An EModifierRarityType value.
        std::int32_t modifierRarity = 0;
    };
    struct CharRarityScalesData {
        float value = 0;
        // An ECharacterRarityType value.
        std::int32_t charRarity = 0;
    };

    std::string title;
    std::optional<std::vector<ResponseTargeting>> targeting;
    std::vector<BossData> bosses;
    std::int32_t duration = 0;
    std::vector<DropData> finalDrop;
    std::vector<ModifierRarityScalesData> modifierRarityScales;
    std::vector<CharRarityScalesData> charRarityScales;
    // A dungeon id; 0 for none.
    std::int32_t previousDungeon = 0;
    // Unix seconds; 0 for a dungeon without a time window.
    std::int32_t startDate = 0;
    // Unix seconds.
    std::int32_t endDate = 0;
    // Id of a bundle record.
    std::int32_t bundle = 0;
    // The bundle record of `bundle`, resolved on first read; not part of the document.
    DeferredBundle Bundle;

    // The scale of the first entry for `rarity`, or 0.
    float GetCharRarityScale(ECharacterRarityType rarity) const;
    float GetModifierRarityScale(EModifierRarityType rarity) const;

    void PostLoad() override { Bundle = DeferredBundle(bundle); }
};

JSON_FIELDS(DungeonLibItem::BossData, boss, winDrop)
JSON_FIELDS(DungeonLibItem::ModifierRarityScalesData, value, modifierRarity)
JSON_FIELDS(DungeonLibItem::CharRarityScalesData, value, charRarity)
JSON_FIELDS_DERIVED(DungeonLibItem, vornhald::library::BaseLibItem, title, targeting, bosses,
                    duration, finalDrop, modifierRarityScales, charRarityScales, previousDungeon,
                    startDate, endDate, bundle)

}  // namespace kestrune
