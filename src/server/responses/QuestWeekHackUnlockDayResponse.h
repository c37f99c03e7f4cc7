#pragma once

#include "platform/json/Fields.h"

namespace kestrune {

// The empty answer of "questWeek.hackUnlockDay".
struct QuestWeekHackUnlockDayResponse {};

JSON_FIELDS(QuestWeekHackUnlockDayResponse)

}  // namespace kestrune
