#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the group of the quest week cheats.
class QuestWeekNode : public HUDNode {};

}  // namespace kestrune::debugging
