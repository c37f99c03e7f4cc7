#pragma once

#include <cstdint>

namespace kestrune::ui {

// The full-screen pages by type. The numeric order also decides the slide of a switch that
// names no direction: a page of a higher type enters from the right. There is no 0: it stands
// for "no page yet".
enum class ScreenType : std::int32_t {
    Tutorial1 = 1,
    Tutorial2 = 2,
    Shop = 10,
    Collections = 20,
    CharacterInfo = 21,
    CharacterLog = 22,
    Bet = 30,
    BetResult = 32,
    Events = 40,
    DailyQuest = 50,
    BetTutorial = 60,
    Dungeon = 70,
    DungeonBattle = 71
};

}  // namespace kestrune::ui
