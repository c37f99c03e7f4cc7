#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the maximum texture size.
class MaxTexSizeNode : public HUDNode {};

}  // namespace kestrune::debugging
