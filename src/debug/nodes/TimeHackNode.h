#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the game clock shift.
class TimeHackNode : public HUDNode {};

}  // namespace kestrune::debugging
