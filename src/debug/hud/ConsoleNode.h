#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the log console.
class ConsoleNode : public HUDNode {};

}  // namespace kestrune::debugging
