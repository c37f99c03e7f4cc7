/*
 * Overwrites a kept dungeon record with newer progress; after a copy, bossData holds a list, never
 * nullopt.
 */
#include "server/responses/UserDungeonItemResponse.h"

namespace kestrune {

void UserDungeonItemResponse::Update(const UserDungeonItemResponse& newInfo) {
    if (&newInfo == this) return;
    startStamp = newInfo.startStamp;
    mainDropComplete = newInfo.mainDropComplete;
    bossData = newInfo.bossData.value_or(std::vector<BossDataItem>{});
}

}  // namespace kestrune
