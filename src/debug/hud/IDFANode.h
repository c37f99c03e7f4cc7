#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the advertising identifier.
class IDFANode : public HUDNode {};

}  // namespace kestrune::debugging
