#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the quest completion.
class QuestWeekCompleteQuestsNode : public HUDNode {};

}  // namespace kestrune::debugging
