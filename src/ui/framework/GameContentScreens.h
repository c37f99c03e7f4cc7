#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/framework/Screen.h"

namespace kestrune::ui {

// The game content's references to its thirteen pages, as the session scope hands them to the
// screens manager. A page that the game content does not hold stays null.
struct GameContentScreens {
    engine::Ref<Screen> Tutorial1;
    engine::Ref<Screen> Tutorial2;
    engine::Ref<Screen> BetScreenTutorial;
    engine::Ref<Screen> Shop;
    engine::Ref<Screen> Collections;
    engine::Ref<Screen> CharacterInfo;
    engine::Ref<Screen> CharacterLog;
    engine::Ref<Screen> Bet;
    engine::Ref<Screen> BetResult;
    engine::Ref<Screen> Events;
    engine::Ref<Screen> DailyQuest;
    engine::Ref<Screen> Dungeon;
    engine::Ref<Screen> DungeonBattle;
};

}  // namespace kestrune::ui
