#pragma once

#include <cstdint>
#include <vector>

#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// A group of modifiers ("modifierTier").
class ModifierTierLibItem : public vornhald::library::BaseLibItem {
public:
    struct Modifier {
        // Modifier record id.
        std::int32_t modifier = 0;
    };

    std::vector<Modifier> modifiers;
};

JSON_FIELDS(ModifierTierLibItem::Modifier, modifier)
JSON_FIELDS_DERIVED(ModifierTierLibItem, vornhald::library::BaseLibItem, modifiers)

}  // namespace kestrune
