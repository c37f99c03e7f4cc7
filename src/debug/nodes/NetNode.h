#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the simulated connection loss.
class NetNode : public HUDNode {};

}  // namespace kestrune::debugging
