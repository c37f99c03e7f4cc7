#pragma once

#include <cstdint>
#include <vector>

#include "content/library/CharLevelLibItem.h"
#include "content/library/XpOrderedLevels.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The card levels, ordered by experience where it matters.
class CharLevelLibrary
    : public vornhald::library::BaseItemListLibrary<CharLevelLibrary, CharLevelLibItem> {
public:
    CharLevelLibrary() : BaseItemListLibrary("charLevel", false) {}

    // The records by rising xp; sorted once per loaded document.
    const std::vector<CharLevelLibItem*>& OrderedByXp() {
        return _orderedByXp.Get(EnumerateItems());
    }

    // The level after `currentLevelId` (levels 1 to N by rising xp), or null at the last
    // level. A negative id raises std::out_of_range.
    CharLevelLibItem* GetNext(std::int32_t currentLevelId) {
        return _orderedByXp.Next(EnumerateItems(), currentLevelId);
    }

protected:
    void OnClear() override { _orderedByXp.Reset(); }

private:
    XpOrderedLevels<CharLevelLibItem> _orderedByXp;
};

}  // namespace kestrune
