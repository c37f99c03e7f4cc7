/*
 * Collects pointers to the matching arenas; `enabled` is tested first because Type() parses text
 * and can throw.
 */
#include "content/library/ArenaLibrary.h"

namespace kestrune {

std::vector<ArenaLibItem*> ArenaLibrary::GetItemsByType(EArenaType eArenaType) {
    std::vector<ArenaLibItem*> found;
    for (auto& item : EnumerateItems()) {
        if (!item.enabled) continue;
        if (item.Type() == eArenaType) found.push_back(&item);
    }
    return found;
}

}  // namespace kestrune
