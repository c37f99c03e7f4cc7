#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the asset cache clearing.
class ClearDataNode : public HUDNode {};

}  // namespace kestrune::debugging
