#pragma once

#include "content/library/ModifierTierLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The modifier tiers: groups of modifiers.
class ModifierTierLibrary
    : public vornhald::library::BaseItemListLibrary<ModifierTierLibrary, ModifierTierLibItem> {
public:
    ModifierTierLibrary() : BaseItemListLibrary("modifierTier", false) {}
};

}  // namespace kestrune
