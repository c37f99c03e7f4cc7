/*
 * Supplies the item-list base with its record type and the name "bossType", adding no lookups.
 */
#pragma once

#include "content/library/BossTypeLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The kinds of bosses.
class BossTypeLibrary
    : public vornhald::library::BaseItemListLibrary<BossTypeLibrary, BossTypeLibItem> {
public:
    BossTypeLibrary() : BaseItemListLibrary("bossType", false) {}
};

}  // namespace kestrune
