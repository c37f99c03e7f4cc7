#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the target frame rate.
class FrameRateNode : public HUDNode {};

}  // namespace kestrune::debugging
