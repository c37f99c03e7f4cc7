#pragma once

#include <vector>

#include "content/library/ArenaLibItem.h"
#include "content/library/EArenaType.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The arenas of battles and bets.
class ArenaLibrary : public vornhald::library::BaseItemListLibrary<ArenaLibrary, ArenaLibItem> {
public:
    ArenaLibrary() : BaseItemListLibrary("arena", false) {}

    // Enabled arenas of `eArenaType`, in document order. A disabled arena's type is never
    // read, so a wrong type text there does no harm.
    std::vector<ArenaLibItem*> GetItemsByType(EArenaType eArenaType);
};

}  // namespace kestrune
