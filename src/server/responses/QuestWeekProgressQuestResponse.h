#pragma once

#include "platform/json/Fields.h"

namespace kestrune {

// The empty answer of "questWeek.progressQuest".
struct QuestWeekProgressQuestResponse {};

JSON_FIELDS(QuestWeekProgressQuestResponse)

}  // namespace kestrune
