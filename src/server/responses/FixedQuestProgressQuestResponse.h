#pragma once

#include "platform/json/Fields.h"

namespace kestrune {

// The empty answer of "fixedQuest.progressQuest".
struct FixedQuestProgressQuestResponse {};

JSON_FIELDS(FixedQuestProgressQuestResponse)

}  // namespace kestrune
