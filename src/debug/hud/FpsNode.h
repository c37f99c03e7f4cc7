#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the frames per second.
class FpsNode : public HUDNode {};

}  // namespace kestrune::debugging
