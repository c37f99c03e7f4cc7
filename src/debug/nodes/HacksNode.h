#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the group of the cheats.
class HacksNode : public HUDNode {};

}  // namespace kestrune::debugging
