#pragma once

#include "server/responses/UserDungeonItemResponse.h"

#include <vector>

namespace kestrune::ui {

// What the dungeon cheats of the debug overlay use of the dungeon model, which the session hands
// to them: merging the dungeons of a cheat's answer, and ending the running boss battle.
class IDungeonCheats {
public:
    virtual ~IDungeonCheats() = default;

    // `updateAll` also drops the local dungeons that `dungeons` lacks.
    virtual void UpdateDungeonInfo(const std::vector<UserDungeonItemResponse>& dungeons,
                                   bool updateAll) = 0;
    // The boss of the running battle at 0 hit points.
    virtual void HackWin() = 0;
    // Every card of the running battle at 0 hit points.
    virtual void KillAllCards() = 0;
};

}  // namespace kestrune::ui
