#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the dungeon progress advance.
class DungeonsProgressNode : public HUDNode {};

}  // namespace kestrune::debugging
