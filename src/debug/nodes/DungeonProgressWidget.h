#pragma once

#include "debug/nodes/DungeonCheatWidget.h"

namespace kestrune::debugging {

// Moves a dungeon's progress on to a boss ("dungeon.hackProgress").
class DungeonProgressWidget : public DungeonCheatWidget {
public:
    void Bind(engine::Binder& binder);

protected:
    void Send(int dungeonId, int bossIndex, Answer onAnswer) override;
};

}  // namespace kestrune::debugging
