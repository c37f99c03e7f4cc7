#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the group of the device tools.
class UtilsNode : public HUDNode {};

}  // namespace kestrune::debugging
