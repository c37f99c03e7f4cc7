#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the dungeon progress clearing.
class DungeonsClearNode : public HUDNode {};

}  // namespace kestrune::debugging
