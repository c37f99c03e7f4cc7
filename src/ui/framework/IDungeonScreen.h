#pragma once

#include <cstdint>

namespace kestrune::ui {

// What the screens manager hands the dungeon map before it switches to it.
class IDungeonScreen {
public:
    virtual ~IDungeonScreen() = default;
    virtual void Preload(std::int32_t dungeonId) = 0;
};

}  // namespace kestrune::ui
