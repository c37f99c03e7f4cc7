#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the memory use.
class MemoryNode : public HUDNode {};

}  // namespace kestrune::debugging
