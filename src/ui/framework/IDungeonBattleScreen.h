#pragma once

#include <cstdint>

namespace kestrune::ui {

// What the screens manager hands the boss battle page before it switches to it.
class IDungeonBattleScreen {
public:
    virtual ~IDungeonBattleScreen() = default;
    virtual void Preload(std::int32_t dungeonId) = 0;
};

}  // namespace kestrune::ui
