/*
 * Ties the "inGameEvent" records to the ids by which code refers to them.
 */
#pragma once

#include <cstdint>

#include "content/library/InGameEventLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The in-game events, with the ids that the game raises.
class InGameEventLibrary
    : public vornhald::library::BaseItemListLibrary<InGameEventLibrary, InGameEventLibItem> {
public:
    static constexpr std::int32_t Mutation = 1;
    static constexpr std::int32_t BetWin = 2;
    static constexpr std::int32_t BetLose = 3;
    static constexpr std::int32_t BattleWin = 4;
    static constexpr std::int32_t BattleLose = 5;
    static constexpr std::int32_t LevelupChar = 6;
    static constexpr std::int32_t LevelupUser = 7;
    static constexpr std::int32_t CardSwitch = 8;

    // LibraryList looks the library's data up by its name, so this text must equal the key in
    // LibrariesData's member table; otherwise IsDataValid fails.
    InGameEventLibrary() : BaseItemListLibrary("inGameEvent", false) {}
};

}  // namespace kestrune
