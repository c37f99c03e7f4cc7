#pragma once

#include "debug/nodes/DungeonCheatWidget.h"

namespace kestrune::debugging {

// Clears the progress of one boss of a dungeon ("dungeon.hackClearBossProgress").
class DungeonBossClearWidget : public DungeonCheatWidget {
public:
    void Bind(engine::Binder& binder);

protected:
    void Send(int dungeonId, int bossIndex, Answer onAnswer) override;
};

}  // namespace kestrune::debugging
