#pragma once

#include "debug/nodes/SingleFieldCheatWidget.h"

namespace kestrune::debugging {

// Completes one quest of the week ("questWeek.hackCompleteQuests"), then reloads the player record.
class QuestWeekCompleteQuestsWidget : public SingleFieldCheatWidget {
protected:
    void Send(int value) override;
};

}  // namespace kestrune::debugging
