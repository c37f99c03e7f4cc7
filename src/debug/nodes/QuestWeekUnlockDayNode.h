#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the quest week day unlock.
class QuestWeekUnlockDayNode : public HUDNode {};

}  // namespace kestrune::debugging
