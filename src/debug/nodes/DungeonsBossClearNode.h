#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the boss progress clearing.
class DungeonsBossClearNode : public HUDNode {};

}  // namespace kestrune::debugging
