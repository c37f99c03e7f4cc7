#pragma once

#include "platform/json/Fields.h"

namespace kestrune {

// The empty answer of "questWeek.hackCompleteQuests".
struct QuestWeekHackCompleteQuestsResponse {};

JSON_FIELDS(QuestWeekHackCompleteQuestsResponse)

}  // namespace kestrune
