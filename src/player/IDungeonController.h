#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kestrune {

// What the game controller needs of the dungeon controller, until the dungeons exist.
class IDungeonController {
public:
    virtual ~IDungeonController() = default;

    // Asks the server for every dungeon ("dungeon.get" with id -1) and keeps the answer.
    virtual void GetDungeonsInfo() = 0;
    // Asks the modification count of every card of the collection that is an element of a
    // dungeon; onDone (may be empty) when all have answered.
    virtual void GetCharsModsCount(std::function<void()> onDone) = 0;
    // Adds modsCount to the card's kept modification count.
    virtual void AddModsToChar(const std::string& charId, std::int32_t modsCount) = 0;
};

}  // namespace kestrune
