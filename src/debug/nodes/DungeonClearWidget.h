#pragma once

#include "debug/nodes/DungeonCheatWidget.h"

namespace kestrune::debugging {

// Clears the whole progress of a dungeon ("dungeon.hackClearProgress").
class DungeonClearWidget : public DungeonCheatWidget {
public:
    void Bind(engine::Binder& binder);

protected:
    void Send(int dungeonId, int bossIndex, Answer onAnswer) override;
    bool UpdatesAll() const override { return true; }
};

}  // namespace kestrune::debugging
