#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the cheat drops.
class DropsNode : public HUDNode {};

}  // namespace kestrune::debugging
