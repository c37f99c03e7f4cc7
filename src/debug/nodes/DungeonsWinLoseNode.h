#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the boss battle win or loss.
class DungeonsWinLoseNode : public HUDNode {};

}  // namespace kestrune::debugging
