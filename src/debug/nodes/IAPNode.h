#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the group of the store tools.
class IAPNode : public HUDNode {};

}  // namespace kestrune::debugging
