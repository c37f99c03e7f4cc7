/*
 * Filters the dungeon list by audience and time window, handing out pointers to the enumerated
 * records instead of copies.
 */
#include "content/library/DungeonLibrary.h"

#include <cstdint>

#include "content/library/IServerTimeSource.h"
#include "content/library/ITargetingService.h"

namespace kestrune {

namespace {

bool IsOpenAt(const DungeonLibItem& dungeon, std::int32_t now) {
    if (dungeon.startDate == 0) return true;
    // Both bounds are exclusive: with `startDate` 100 and `endDate` 200, times 101 to 199 are
    // open. A start of 100 with an `endDate` of 0 is never open.
    return dungeon.startDate < now && now < dungeon.endDate;
}

}  // namespace

std::vector<DungeonLibItem*> DungeonLibrary::GetAvailableDungeons(
    ITargetingService& targetingService, const IServerTimeSource& serverTime) {
    const std::int32_t now = serverTime.GetCachedServerTime();
    std::vector<DungeonLibItem*> available;
    for (auto& dungeon : EnumerateItems()) {
        if (!targetingService.IsPassed(dungeon.targeting)) continue;
        if (IsOpenAt(dungeon, now)) available.push_back(&dungeon);
    }
    return available;
}

}  // namespace kestrune
