#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the managed heap.
class HeapNode : public HUDNode {};

}  // namespace kestrune::debugging
