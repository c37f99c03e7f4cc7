#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the group of the dungeon cheats.
class DungeonNode : public HUDNode {};

}  // namespace kestrune::debugging
