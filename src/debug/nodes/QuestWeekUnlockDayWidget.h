#pragma once

#include "debug/nodes/SingleFieldCheatWidget.h"

namespace kestrune::debugging {

// Unlocks a day of the week's quests ("questWeek.hackUnlockDay"), then reloads the player record.
class QuestWeekUnlockDayWidget : public SingleFieldCheatWidget {
protected:
    void Send(int value) override;
};

}  // namespace kestrune::debugging
