#pragma once

#include <cstdint>
#include <vector>

#include "content/library/UserLevelLibItem.h"
#include "content/library/XpOrderedLevels.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The player levels, ordered by experience where it matters.
class UserLevelLibrary
    : public vornhald::library::BaseItemListLibrary<UserLevelLibrary, UserLevelLibItem> {
public:
    UserLevelLibrary() : BaseItemListLibrary("userLevel", false) {}

    // The records by rising xp; sorted once per loaded document.
    const std::vector<UserLevelLibItem*>& OrderedByXp() {
        return _orderedByXp.Get(EnumerateItems());
    }

    // The level after `currentLevelId` (levels 1 to N by rising xp), or null at the last
    // level. A negative id raises std::out_of_range.
    UserLevelLibItem* GetNext(std::int32_t currentLevelId) {
        return _orderedByXp.Next(EnumerateItems(), currentLevelId);
    }

protected:
    void OnClear() override { _orderedByXp.Reset(); }

private:
    XpOrderedLevels<UserLevelLibItem> _orderedByXp;
};

}  // namespace kestrune
