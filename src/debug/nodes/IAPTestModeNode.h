#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the store test mode.
class IAPTestModeNode : public HUDNode {};

}  // namespace kestrune::debugging
