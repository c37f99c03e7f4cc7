#pragma once

#include "platform/json/Fields.h"

namespace kestrune {

// The empty answer of "questWeek.hackCompleteDay".
struct QuestWeekHackCompleteDayResponse {};

JSON_FIELDS(QuestWeekHackCompleteDayResponse)

}  // namespace kestrune
