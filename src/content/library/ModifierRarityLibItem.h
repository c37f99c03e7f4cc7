#pragma once

#include <string>
#include <vector>

#include "content/drops/DropData.h"
#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// One modifier rarity ("modifierRarity"); its id is the EModifierRarityType value.
class ModifierRarityLibItem : public vornhald::library::BaseLibItem {
public:
    std::string title;
    std::vector<DropData> drop;

    std::vector<DropData>& GetDropsData() { return drop; }
};

JSON_FIELDS_DERIVED(ModifierRarityLibItem, vornhald::library::BaseLibItem, title, drop)

}  // namespace kestrune
