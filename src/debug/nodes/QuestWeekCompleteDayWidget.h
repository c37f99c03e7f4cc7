#pragma once

#include "debug/nodes/SingleFieldCheatWidget.h"

namespace kestrune::debugging {

// Completes a day of the week's quests ("questWeek.hackCompleteDay"), then reloads the player
// record.
class QuestWeekCompleteDayWidget : public SingleFieldCheatWidget {
protected:
    void Send(int value) override;
};

}  // namespace kestrune::debugging
