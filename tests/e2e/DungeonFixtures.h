#pragma once

#include "platform/json/Value.h"

#include <cstdint>
#include <string>
#include <utility>

namespace kestrune::e2e {

// A legendary card at level 5 whose look carries `modifiers` modifiers: its dungeon attack is
// the league's legendary scale times that count.
inline json::Value DungeonCard(const char* name, int libId, int age, int modifiers) {
    json::Value fitted = json::Value::array();
    for (int i = 0; i < modifiers; ++i) fitted.push_back(1);
    return {
        {"name", name},
        {"libId", libId},
        {"state", 3},
        {"stateCompleteStamp", 0},
        {"level", 5},
        {"xp", 0},
        {"age", age},
        {"currentGeneration", {{"image", "char_" + std::to_string(libId)}, {"modifiers", fitted}}},
        {"win", 0},
        {"lost", 0},
        {"baseImage", "char_" + std::to_string(libId)},
        {"battleStreak", 0}};
}

// A returning player with two strong legendary cards (one hit of either defeats the first boss
// of the Catacombs) and nothing waiting that would open a window over the page.
inline void WithTwoStrongCards(json::Value& fixtures) {
    json::Value& player = fixtures["newPlayer"];
    player["cards"] = json::Value::array(
        {DungeonCard("Dragon Empress", 501, 30, 100), DungeonCard("Lake King", 502, 40, 100)});
    player["slots"] = 3;
    fixtures["rewards"] = json::Value::array();
    fixtures["events"] = json::Value::array();
}

// A returning player with `card` of level 1 alone, three slots, `diamonds` diamonds and nothing
// waiting that would open a window over the page.
inline void WithOneCardOfLevelOne(json::Value& fixtures, json::Value card, std::int64_t diamonds) {
    json::Value& player = fixtures["newPlayer"];
    card["level"] = 1;
    player["cards"] = json::Value::array({std::move(card)});
    player["slots"] = 3;
    player["currency"]["currency1"] = diamonds;
    fixtures["rewards"] = json::Value::array();
    fixtures["events"] = json::Value::array();
}

// Input script parts. From the collection into the first league's map, its first boss the
// current one.
inline constexpr const char* ToTheFirstLeaguesMap = R"(
click App/Canvas/GameParent/Game/Collections/DungeonBtn
wait-active App/Canvas/DungeonLeagues 20
wait 1
click App/Canvas/DungeonLeagues/Leagues/Viewport/Content/LeagueItem(Clone)/Btn
)";

// On the deck chooser: the first card into the deck, Fight, and the fight's row of cards.
inline constexpr const char* FirstCardToTheFight = R"(
wait-active App/Canvas/GameParent/Game/DungeonBattle/ChooseCards/Scroll/Viewport/Content/CardListItem(Clone)/Btn 20
wait 1
click App/Canvas/GameParent/Game/DungeonBattle/ChooseCards/Scroll/Viewport/Content/CardListItem(Clone)/Btn
wait-active App/Canvas/GameParent/Game/DungeonBattle/ChooseCards/Slots/Slot0/Loaded 10
wait 1
click App/Canvas/GameParent/Game/DungeonBattle/ChooseCards/FightBtn
wait-active App/Canvas/GameParent/Game/DungeonBattle/Cards/Card0/Loaded 10
wait 1
)";

// In the fight: the card's attack wins it, the win window is tapped away, and the map shows the
// next boss as the current one.
inline constexpr const char* WinTheFirstFightBackOnTheMap = R"(
click App/Canvas/GameParent/Game/DungeonBattle/Cards/Card0/Btn
wait-active App/Canvas/DungeonWin/Tap 30
wait 1
click App/Canvas/DungeonWin/Tap
wait-active App/Canvas/GameParent/Game/Dungeon/Scroll/Viewport/Map/Boss1/Current 20
)";

}  // namespace kestrune::e2e
