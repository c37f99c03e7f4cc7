#pragma once

#include <vector>

#include "content/library/DungeonLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

class IServerTimeSource;
class ITargetingService;

// The dungeons.
class DungeonLibrary
    : public vornhald::library::BaseItemListLibrary<DungeonLibrary, DungeonLibItem> {
public:
    DungeonLibrary() : BaseItemListLibrary("dungeon", false) {}

    // The dungeons, in document order, whose targeting passes and which are open now: without a
    // time window (`startDate` 0), or with the server time strictly between `startDate` and
    // `endDate`. The server time is read once per call. A dungeon without any rule never
    // passes; errors of the targeting service reach the caller.
    std::vector<DungeonLibItem*> GetAvailableDungeons(ITargetingService& targetingService,
                                                      const IServerTimeSource& serverTime);
};

}  // namespace kestrune
