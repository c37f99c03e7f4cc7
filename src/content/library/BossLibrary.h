/*
 * Binds the boss record type to the shared item-list base under the name "boss".
 */
#pragma once

#include "content/library/BossLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The dungeon bosses.
class BossLibrary : public vornhald::library::BaseItemListLibrary<BossLibrary, BossLibItem> {
public:
    BossLibrary() : BaseItemListLibrary("boss", false) {}
};

}  // namespace kestrune
