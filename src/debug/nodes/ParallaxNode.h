#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the parallax tuning.
class ParallaxNode : public HUDNode {};

}  // namespace kestrune::debugging
