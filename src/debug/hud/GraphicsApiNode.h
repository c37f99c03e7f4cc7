#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the graphics interface.
class GraphicsApiNode : public HUDNode {};

}  // namespace kestrune::debugging
