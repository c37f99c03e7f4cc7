/*
 * Counts the dungeons that the library reports as available and the player has not completed, then
 * judges the count with InRange. The library gets the targeting service and a server clock for its
 * answer; the completed ones are taken out here, from local progress.
 */
#include "player/targeting/DungeonsAvailableTargetingHandler.h"

#include "content/library/DungeonLibrary.h"
#include "content/library/IServerTimeSource.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "server/game/TimeUtil.h"

namespace kestrune {

namespace {

// Lets the library read the static TimeUtil clock through its IServerTimeSource interface.
class CachedServerTime : public IServerTimeSource {
public:
    std::int32_t GetCachedServerTime() const override { return TimeUtil::GetCachedServerTime(); }
};

}  // namespace

DungeonsAvailableTargetingHandler::DungeonsAvailableTargetingHandler(
    const PlayerController& playerController, ITargetingService& targetingService)
    : _playerController(playerController), _targetingService(targetingService) {}

std::pair<bool, bool> DungeonsAvailableTargetingHandler::Handle(
    const ResponseTargeting& targeting) {
    const auto& range = targeting.data.dungeonsAvailable;
    // InRange makes the same test, but making it first spares the library query when a bound is
    // unset.
    if (range.min == UninitializedValue || range.max == UninitializedValue) return {false, false};
    std::int32_t count = 0;
    // Without a library the count stays 0 and is still judged.
    if (DungeonLibrary* library = DungeonLibrary::Instance()) {
        const CachedServerTime serverTime;
        const auto& progress = _playerController.LocalData().Dungeon.DungeonsInfo;
        for (const DungeonLibItem* dungeon :
             library->GetAvailableDungeons(_targetingService, serverTime)) {
            bool completed = false;
            // The first entry with the dungeon's id decides; a dungeon without an entry counts as
            // not completed.
            for (const auto& info : progress) {
                if (info.id == dungeon->id) {
                    completed = info.mainDropComplete;
                    break;
                }
            }
            if (!completed) ++count;
        }
    }
    return InRange(range.min, range.max, count);
}

}  // namespace kestrune
