#pragma once

#include "content/library/CharTierLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The character tiers: groups of characters of one rarity.
class CharTierLibrary
    : public vornhald::library::BaseItemListLibrary<CharTierLibrary, CharTierLibItem> {
public:
    CharTierLibrary() : BaseItemListLibrary("charTier", false) {}
};

}  // namespace kestrune
